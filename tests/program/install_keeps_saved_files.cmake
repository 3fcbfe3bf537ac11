cmake_minimum_required(VERSION 3.25)
# Installing the program again, as scripts/run.sh does after every build, replaces the program and
# keeps the files saved in the data folders beside it.

set(prefix "${WORK}/dist")
file(REMOVE_RECURSE "${WORK}")

function(install_program)
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component editor --prefix "${prefix}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed (${rc})\n${out}${err}")
  endif()
endfunction()

install_program()
if(NOT EXISTS "${prefix}/mm_app")
  message(FATAL_ERROR "no program in ${prefix}")
endif()

# The user saved a mob; then the program changed and was installed again.
set(saved "#**Mythicmobs生物实体生成**禁止删除本行**检测用**\r\nBoss1:\r\n  Type: ZOMBIE\r\n")
foreach(folder Mobs Items Skills DropTables)
  file(WRITE "${prefix}/${folder}/kept.yml" "${saved}")
endforeach()
file(WRITE "${prefix}/mm_app" "an older program")
install_program()

file(SHA256 "${PROGRAM}" built)
file(SHA256 "${prefix}/mm_app" installed)
if(NOT "${built}" STREQUAL "${installed}")
  message(FATAL_ERROR "the installed program was not replaced")
endif()
string(SHA256 expected "${saved}")
foreach(folder Mobs Items Skills DropTables)
  file(SHA256 "${prefix}/${folder}/kept.yml" content)
  if(NOT "${content}" STREQUAL "${expected}")
    message(FATAL_ERROR "${folder}/kept.yml changed")
  endif()
endforeach()

execute_process(COMMAND "${prefix}/mm_app" --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^mm_app ")
  message(FATAL_ERROR "the installed program does not start (${rc}): ${out}")
endif()
