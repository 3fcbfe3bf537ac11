# Turns every file under a folder into a byte array of one generated source, reachable through
# mm::resources::find("relative/path").
function(mm_embed_resources target dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*)
  list(FILTER files EXCLUDE REGEX "(\\.py|\\.md)$")
  list(SORT files)
  set(abs_files)
  foreach(f IN LISTS files)
    list(APPEND abs_files ${dir}/${f})
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/resources_data.cpp)
  string(REPLACE ";" "|" files_arg "${files}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DDIR=${dir} "-DFILES=${files_arg}" -DOUT=${out} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_resources_run.cmake
    DEPENDS ${abs_files} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_resources_run.cmake
    COMMENT "Embedding resources"
    VERBATIM)
  add_library(${target} STATIC ${out} ${CMAKE_CURRENT_SOURCE_DIR}/src/resources/resources.cpp)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
endfunction()
