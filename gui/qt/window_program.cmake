# vorbix_add_window_program(<target> [TEST] <sources...>)
#
# A program of windows on the Qt backend: an executable with the program's
# Qt resource file (pictures and icons, read as ":/..."), compiled by Qt's
# resource compiler. TEST marks a test program; on Qt it makes no
# difference.
function(vorbix_add_window_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TEST" "" "")
  add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
  if(VORBIX_QRC)
    find_package(Qt6 REQUIRED COMPONENTS Core)
    qt6_add_resources(compiled ${VORBIX_QRC})
    target_sources(${target} PRIVATE ${compiled})
  endif()
endfunction()
