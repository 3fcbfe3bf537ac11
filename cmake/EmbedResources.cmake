# Turns every file under a folder into a byte array of one generated source, reachable through
# mm::resources::find("relative/path").
# mm_embed_resources(target dir [GENERATED path=file...] [DEPENDS target...]): GENERATED adds files
# made by the build (each stored under its path), DEPENDS the targets that make them.
function(mm_embed_resources target dir)
  cmake_parse_arguments(E "" "" "GENERATED;DEPENDS" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*)
  list(FILTER files EXCLUDE REGEX "(\\.py|\\.md)$")
  set(entries)
  foreach(f IN LISTS files)
    list(APPEND entries "${f}>${dir}/${f}")
  endforeach()
  foreach(g IN LISTS E_GENERATED)
    string(REPLACE "=" ">" g "${g}")
    list(APPEND entries "${g}")
  endforeach()
  list(SORT entries)
  set(files)
  set(abs_files)
  foreach(e IN LISTS entries)
    string(FIND "${e}" ">" at)
    string(SUBSTRING "${e}" 0 ${at} name)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${e}" ${at} -1 path)
    list(APPEND files ${name})
    list(APPEND abs_files ${path})
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/resources_data.cpp)
  string(REPLACE ";" "|" files_arg "${files}")
  string(REPLACE ";" "|" paths_arg "${abs_files}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files_arg}" "-DPATHS=${paths_arg}" -DOUT=${out} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_resources_run.cmake
    DEPENDS ${abs_files} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_resources_run.cmake
    COMMENT "Embedding resources"
    VERBATIM)
  add_library(${target} STATIC ${out} ${CMAKE_CURRENT_SOURCE_DIR}/src/resources/resources.cpp)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
  if(E_DEPENDS)
    add_dependencies(${target} ${E_DEPENDS})
  endif()
endfunction()
