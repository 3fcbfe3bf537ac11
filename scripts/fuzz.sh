#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) into build-fuzz/ (or $MM_FUZZ_BUILD_DIR)
# and runs each for SECONDS (default 60), or only the targets named. Fails on any crash, leak,
# time-out, memory blow-up or sanitizer report and prints the reproducer.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 600 mob_reader_fuzz
#   scripts/fuzz.sh merge [TARGET...]         e.g. scripts/fuzz.sh merge mob_reader_fuzz
#
# MM_FUZZ_WORKERS  worker processes per target, sharing its corpus (default 1; keep it <= 4 on a
#                  shared machine)
# MM_FUZZ_RUNS     executions per worker instead of a time limit
# MM_FUZZ_SEED     the first worker's random seed (the others take the next ones), so a run can be
#                  repeated; unset, libFuzzer picks one
# MM_JOBS          parallel build jobs (default 4)
#
# New inputs go into build-fuzz/fuzz-corpus/<name>/ (the seeds in tests/fuzz/corpus/ are read, not
# written); reproducers into build-fuzz/fuzz-findings/<name>/; each worker's log beside them.
# `merge` adds to tests/fuzz/corpus/<name>/ the inputs of build-fuzz/fuzz-corpus/<name>/ that reach
# something the tree's seeds do not (libFuzzer's -merge=1, smallest inputs first), for a commit.
#
# The targets' scratch folders live in one folder of this run (below /dev/shm), removed on exit,
# also when a target died on a finding or the run was interrupted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MM_FUZZ_BUILD_DIR:-$root/build-fuzz}
mode=run
seconds=60
if [ "${1:-}" = merge ]; then
  mode=merge
  shift
elif [ $# -gt 0 ]; then
  seconds=$1
  shift
fi
workers=${MM_FUZZ_WORKERS:-1}

bash "$root/scripts/setup.sh" --fuzz
CXX=${MM_FUZZ_CXX:-clang++-14} cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMM_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_targets --parallel "${MM_JOBS:-4}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/tests/fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

# No allocation stacks while fuzzing (a quarter of a reader's time); replaying a reproducer with
# ASAN_OPTIONS unset shows them.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:malloc_context_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

scratch_parent=/dev/shm
[ -d "$scratch_parent" ] && [ -w "$scratch_parent" ] || scratch_parent=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$scratch_parent/mm_fuzz_run.XXXXXX")
export MM_FUZZ_SCRATCH=$scratch
pids=()
clean_up() {
  # An interrupted run stops its workers (the children of each worker's subshell) first.
  for pid in "${pids[@]}"; do
    if [ "$pid" != 0 ]; then pkill -TERM -P "$pid" 2>/dev/null || true; fi
  done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ "$mode" = merge ]; then
  status=0
  for target in "${targets[@]}"; do
    name=${target%_fuzz}
    from="$build/fuzz-corpus/$name"
    into="$root/tests/fuzz/corpus/$name"
    findings="$build/fuzz-findings/$name"
    if [ -z "$(ls -A "$from" 2>/dev/null)" ]; then
      echo "$target: nothing to merge in $from"
      continue
    fi
    mkdir -p "$into" "$findings"
    before=$(find "$into" -type f | wc -l)
    # Crash-resistant: an input that kills the target is skipped (and reported in the log).
    if ! "$build/tests/fuzz/$target" -merge=1 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" \
      "$into" "$from" >"$findings/merge.log" 2>&1; then
      status=1
      echo "---- $findings/merge.log (end) ----"
      tail -n 30 "$findings/merge.log"
    fi
    after=$(find "$into" -type f | wc -l)
    bytes=$(find "$into" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
    line="$target: $((after - before)) of $(find "$from" -type f | wc -l) inputs added to tests/fuzz/corpus/$name/, now $after inputs, $((bytes / 1024)) KB"
    [ "$bytes" -gt $((4 * 1024 * 1024)) ] && line+=" (over 4 MB: keep the tree's corpus small)"
    echo "$line"
  done
  exit $status
fi

failed=0
summary=()
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  binary="$build/tests/fuzz/$target"
  corpus="$build/fuzz-corpus/$name"
  findings="$build/fuzz-findings/$name"
  mkdir -p "$corpus" "$findings"
  args=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/")
  if [ -n "${MM_FUZZ_RUNS:-}" ]; then
    args+=(-runs="$MM_FUZZ_RUNS")
  else
    args+=(-max_total_time="$seconds")
  fi
  [ -f "$root/tests/fuzz/$name.dict" ] && args+=(-dict="$root/tests/fuzz/$name.dict")
  seeds=()
  for folder in "$root/tests/fuzz/corpus/$name" "$root/tests/fuzz/regressions/$name"; do
    [ -d "$folder" ] && seeds+=("$folder")
  done

  echo "== $target: $workers worker(s), ${MM_FUZZ_RUNS:-$seconds s} =="
  started="$findings/.started"
  touch "$started"
  pids=()
  for ((w = 0; w < workers; w++)); do
    seed=()
    [ -n "${MM_FUZZ_SEED:-}" ] && seed=(-seed=$((MM_FUZZ_SEED + w)))
    # `times` gives the worker's CPU time, so the rate per core shows even on a busy machine.
    (
      status=0
      "$binary" "${args[@]}" "${seed[@]}" "$corpus" "${seeds[@]}" >"$findings/worker$w.log" 2>&1 || status=$?
      times >"$findings/worker$w.cpu"  # the second line: the worker's user and system time
      exit $status
    ) &
    pids+=($!)
  done
  status=0
  for ((w = 0; w < workers; w++)); do
    wait "${pids[$w]}" || status=1
    pids[w]=0  # reaped: the clean-up leaves its number alone
  done

  runs=0
  rates=()
  per_cpu=()
  for ((w = 0; w < workers; w++)); do
    log="$findings/worker$w.log"
    r=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    e=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    runs=$((runs + ${r:-0}))
    rates+=("${e:-0}")
    cpu=$(awk 'NR == 2 { s = 0; for (i = 1; i <= NF; i++) { split($i, t, "m"); s += t[1] * 60 + t[2] } print s }' "$findings/worker$w.cpu" 2>/dev/null)
    per_cpu+=("$(awk -v r="${r:-0}" -v c="${cpu:-0}" 'BEGIN { printf "%d", (c > 0 ? r / c : 0) }')")
  done
  line="$target: $runs executions, exec/s per worker ${rates[*]} (per CPU second ${per_cpu[*]}), corpus $(find "$corpus" -type f | wc -l) inputs"
  if [ $status -ne 0 ]; then
    failed=1
    line+=", FINDING"
    for ((w = 0; w < workers; w++)); do
      log="$findings/worker$w.log"
      if grep -qE '^SUMMARY: |==fuzz==|ERROR: libFuzzer' "$log"; then
        echo "---- $log (end) ----"
        tail -n 60 "$log"
      fi
    done
    for artifact in "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*; do
      [ "$artifact" -nt "$started" ] || continue
      echo "---- reproducer $artifact ($(stat -c %s "$artifact") bytes); replay: $binary $artifact ----"
      od -A d -c "$artifact" | head -n 40 || true
    done
  else
    line+=", no finding"
  fi
  echo "$line"
  summary+=("$line")
done

echo "== fuzzing summary =="
printf '%s\n' "${summary[@]}"
exit $failed
