# 32-bit Windows DLLs built from C sources with the MinGW-w64 cross compiler, without a C run-time.
find_program(MM_MINGW_CC i686-w64-mingw32-gcc REQUIRED)
find_program(MM_MINGW_DLLTOOL i686-w64-mingw32-dlltool REQUIRED)
find_program(MM_MINGW_STRIP i686-w64-mingw32-strip REQUIRED)

# mm_add_win32_dll(target OUTPUT file SOURCES file... [DEF exports.def] [IMPORTS library.def...]
#                  [IMAGE_BASE address] [ENTRY symbol|NONE] [INCLUDES dir...] [DEPENDS file...]
#                  [STRIP_RELOCATIONS])
# One DLL with base relocations, its exports and their ordinals from DEF. Each IMPORTS file
# describes a library of the host whose functions the DLL imports (by ordinal where the file says
# NONAME, by name otherwise). ENTRY defaults to a stdcall DllMain. STRIP_RELOCATIONS removes the
# base relocations afterwards, as `strip -R .reloc` does.
function(mm_add_win32_dll target)
  cmake_parse_arguments(D "STRIP_RELOCATIONS" "OUTPUT;DEF;IMAGE_BASE;ENTRY" "SOURCES;IMPORTS;INCLUDES;DEPENDS" ${ARGN})
  if(NOT D_IMAGE_BASE)
    set(D_IMAGE_BASE 0x10000000)
  endif()
  if(NOT D_ENTRY)
    set(D_ENTRY _DllMain@12)
  endif()
  list(TRANSFORM D_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}.imports)
  set(import_libs)
  foreach(def IN LISTS D_IMPORTS)
    get_filename_component(def ${def} ABSOLUTE)
    get_filename_component(stem ${def} NAME_WE)
    set(lib ${work}/lib${stem}.a)
    add_custom_command(
      OUTPUT ${lib}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
      COMMAND ${MM_MINGW_DLLTOOL} --kill-at --input-def ${def} --output-lib ${lib}
      DEPENDS ${def}
      VERBATIM)
    list(APPEND import_libs ${lib})
  endforeach()
  set(flags -shared -nostdlib -ffreestanding -std=c99 -O2 -Wall -Wextra -fno-stack-protector
            -fno-asynchronous-unwind-tables -s -Wl,--kill-at -Wl,--dynamicbase -Wl,--no-insert-timestamp
            -Wl,--image-base,${D_IMAGE_BASE})
  if(MM_WERROR)
    list(APPEND flags -Werror)
  endif()
  if(D_ENTRY STREQUAL "NONE")
    list(APPEND flags -Wl,--no-entry)
  else()
    list(APPEND flags -Wl,--entry,${D_ENTRY})
  endif()
  foreach(dir IN LISTS D_INCLUDES)
    list(APPEND flags -I${dir})
  endforeach()
  set(def)
  if(D_DEF)
    get_filename_component(def ${D_DEF} ABSOLUTE)
  endif()
  set(strip)
  if(D_STRIP_RELOCATIONS)
    set(strip COMMAND ${MM_MINGW_STRIP} -R .reloc ${D_OUTPUT})
  endif()
  add_custom_command(
    OUTPUT ${D_OUTPUT}
    COMMAND ${MM_MINGW_CC} ${flags} -o ${D_OUTPUT} ${D_SOURCES} ${def} ${import_libs}
    ${strip}
    DEPENDS ${D_SOURCES} ${def} ${import_libs} ${D_DEPENDS}
    COMMENT "Building the 32-bit Windows DLL ${target}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${D_OUTPUT})
endfunction()
