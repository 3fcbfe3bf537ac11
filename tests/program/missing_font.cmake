cmake_minimum_required(VERSION 3.25)
# mm_app on a machine without Chinese fonts: it says so in one line (Chinese and English, with the
# package to install) and goes on running; it is stopped after a few seconds.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/none")
file(WRITE "${WORK}/fonts.conf"
     "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
     "<fontconfig><dir>${WORK}/none</dir><cachedir>${WORK}/cache</cachedir></fontconfig>\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${WORK}/fonts.conf QT_QPA_PLATFORM=offscreen ${PROGRAM}
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 5)
if(NOT err MATCHES "未找到中文字体" OR NOT err MATCHES "No Chinese font found" OR NOT err MATCHES "fonts-noto-cjk")
  message(FATAL_ERROR "no message about the missing font (${rc})\n${err}")
endif()
if(NOT rc MATCHES "timeout")
  message(FATAL_ERROR "the program ended (${rc}) instead of going on\n${err}")
endif()
