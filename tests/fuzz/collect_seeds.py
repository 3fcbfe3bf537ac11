#!/usr/bin/env python3
"""Fills corpus/<kind>_reader/ with the files of the golden cases (the files they drop, the files
they save and every written preview of the kind, found by its header line), and writes each
reader's dictionary <kind>_reader.dict from the markers and keys of those seeds. Run from
anywhere; existing seeds are kept, so a seed added by hand or by a fuzzing run stays."""

import hashlib
import re
import pathlib

here = pathlib.Path(__file__).resolve().parent
golden = here.parent / "golden"

headers = {
    "item_reader": "#**Mythicmobs物品配置生成**禁止删除本行**检测用**".encode(),
    "mob_reader": "#**Mythicmobs生物实体生成**禁止删除本行**检测用**".encode(),
    "droptable_reader": "#**Mythicmobs掉落表生成**禁止删除本行**检测用**".encode(),
}
# Golden areas whose dropped files are meant for one reader (the others still get the files that
# carry their header).
areas = {"item_read": "item_reader", "mob_read": "mob_reader", "droptable_read": "droptable_reader"}


def add(kind, data):
    folder = here / "corpus" / kind
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / hashlib.sha1(data).hexdigest()
    if not path.exists():
        path.write_bytes(data)


for case in sorted(p.parent for p in golden.glob("*/*/script")):
    area = case.parent.name
    files = [p for sub in ("input", "expected_program", "expected") for p in (case / sub).rglob("*") if p.is_file()]
    for path in files:
        data = path.read_bytes()
        for kind, header in headers.items():
            if header in data or (areas.get(area) == kind and path.parent.name == "input" or area == "drop" and "input" in path.parts):
                add(kind, data)


# Dictionaries: the markers and keys of each kind's generated files, cut from its seeds.
generic = ["\r\n", "\n", ": ", ":", "  ", "  - ", "- ", "#", "#[", "]***", "内容]***", "  #[", "{", "}", ";", "=", " ", "\ufeff"]
tag = re.compile(r"#\[[^\]\r\n]*\]\*\*\*")
key = re.compile(r"^( *-? *[^:\r\n#]{1,40}: ?)")
for kind, header in headers.items():
    tokens = {header.decode()}
    for path in sorted((here / "corpus" / kind).iterdir()):
        try:
            text = path.read_bytes().decode("utf-8")
        except UnicodeDecodeError:
            continue
        if header.decode() not in text:
            continue
        for line in text.replace("\r\n", "\n").split("\n"):
            tokens.update(tag.findall(line))
            m = key.match(line)
            if m:
                tokens.add(m.group(1))
    entries = generic + sorted(tokens - set(generic))
    with open(here / f"{kind}.dict", "w", encoding="utf-8", newline="\n") as out:
        out.write("# Markers and keys of the generated files, made by collect_seeds.py.\n")
        for token in entries:
            escaped = "".join(c if 32 <= ord(c) < 127 and c not in '"\\' else "".join(f"\\x{b:02X}" for b in c.encode()) for c in token)
            out.write(f'"{escaped}"\n')
