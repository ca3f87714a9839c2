# Renders the manual page PAGE of the program NAME with `man -l` and checks
# it. With PROGRAM, every option that `PROGRAM --help` lists must be in the
# page's OPTIONS section too.
cmake_minimum_required(VERSION 3.25)
set(ENV{LC_ALL} C.UTF-8)
set(ENV{MANWIDTH} 80)
set(ENV{MANPAGER} cat)
set(ENV{MAN_KEEP_FORMATTING} "")

# As lintian does: groff's warnings (a bad macro, a line that cannot be
# broken, a character the font lacks) go to standard error.
execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${PAGE}
                OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man complains about ${PAGE} (${result}):\n${warnings}")
endif()

execute_process(COMMAND ${MAN} -l ${PAGE} OUTPUT_VARIABLE text ERROR_VARIABLE error
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "man -l ${PAGE} failed (${result}): ${error}")
endif()

function(require pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${PAGE} has no ${what}:\n${text}")
  endif()
endfunction()

require("^${NAME}\\(1\\) " "header for ${NAME}(1)")
foreach(section NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES DATA "SEE ALSO")
  require("\n${section}\n" "section ${section}")
endforeach()
# The NAME line is what apropos and whatis show.
require("\nNAME\n +${NAME} - [^\n]+\n" "NAME line '${NAME} - ...'")
require("\nvorbix ${VERSION} " "version ${VERSION} in its footer")
require("share/english" "share/english in FILES")
require("share/turkish" "share/turkish in FILES")
require("FreeDict" "origin of the installed word lists")

if(PROGRAM)
  string(REGEX MATCH "\nOPTIONS\n.*\nEXIT STATUS\n" options "${text}")
  execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed (${result})")
  endif()
  # The help lists its options as "  -C DIR   ...", "  --force  ...".
  string(REGEX MATCHALL "\n  (-[-A-Za-z]*)" listed "${help}")
  if(listed STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} --help lists no option:\n${help}")
  endif()
  foreach(line IN LISTS listed)
    string(STRIP "${line}" option)
    string(REGEX REPLACE "([.+*?^$()[\\]|\\\\])" "\\\\\\1" option_pattern "${option}")
    if(NOT options MATCHES "\n       ${option_pattern}( |\n)")
      message(FATAL_ERROR "${PAGE} does not describe ${option}, which --help lists:\n${options}")
    endif()
  endforeach()
endif()
