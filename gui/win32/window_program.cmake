# vorbix_add_window_program(<target> [TEST] <sources...>)
#
# A program of windows on the Win32 backend: an executable with the
# program's icon and its manifest (whose common controls 6 the windows need).
# Windows gives a program of windows no console; a TEST program keeps one,
# for its report.
function(vorbix_add_window_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TEST" "" "")
  add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
  if(TARGET vorbix_win_resources)
    target_link_libraries(${target} PRIVATE vorbix_win_resources)
  endif()
  if(NOT arg_TEST)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
endfunction()
