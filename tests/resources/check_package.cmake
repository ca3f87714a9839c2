# Makes the Debian package of the build in BUILD_DIR into OUT_DIR and checks
# what a user installing it gets: the three programs under /usr/bin, the
# desktop entry starting the program beside the word lists, the documents
# Debian asks for, the dependencies apt must bring along (and the packages it
# recommends), and a changelog
# whose latest entry is the package's version.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(
  COMMAND cpack -G DEB -B "${OUT_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()
file(GLOB packages "${OUT_DIR}/vorbix_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one vorbix_*.deb in ${OUT_DIR}, found: ${packages}")
endif()

execute_process(COMMAND dpkg-deb -c ${packages} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
# /usr/bin/vorbix is the launcher of the program in /usr/libexec/vorbix.
foreach(path ./usr/bin/vorbix ./usr/libexec/vorbix/vorbix ./usr/bin/vorbix-lookup
             ./usr/bin/vorbix-import
             ./usr/share/applications/vorbix.desktop
             ./usr/share/vorbix/share/english ./usr/share/vorbix/share/turkish
             ./usr/share/icons/hicolor/256x256/apps/vorbix.png
             ./usr/share/doc/vorbix/copyright ./usr/share/doc/vorbix/changelog.gz
             ./usr/share/man/man1/vorbix.1.gz ./usr/share/man/man1/vorbix-lookup.1.gz
             ./usr/share/man/man1/vorbix-import.1.gz
             ./usr/share/metainfo/org.example.vx.vorbix.metainfo.xml)
  string(FIND "${contents}" " ${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
  endif()
endforeach()

# Fails unless the package's control FIELD names each of the PACKAGES,
# whatever version it asks for; VERB says what the field does.
function(expect_named field verb)
  execute_process(COMMAND dpkg-deb -f ${packages} ${field} OUTPUT_VARIABLE value
                  COMMAND_ERROR_IS_FATAL ANY)
  string(STRIP "${value}" value)
  string(REPLACE ", " ";" entries "${value}")
  set(named)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE " .*" "" name "${entry}")
    list(APPEND named "${name}")
  endforeach()
  foreach(package IN LISTS ARGN)
    if(NOT package IN_LIST named)
      message(FATAL_ERROR "the package does not ${verb} ${package}: ${value}")
    endif()
  endforeach()
endfunction()

expect_named(Depends "depend on" libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins)
# vorbix-import makes the English forms from these packages' data.
expect_named(Recommends recommend wordnet-base wamerican wbritish)

execute_process(COMMAND dpkg-deb --fsys-tarfile ${packages} OUTPUT_FILE "${OUT_DIR}/data.tar"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND tar -xOf "${OUT_DIR}/data.tar" ./usr/share/applications/vorbix.desktop
                OUTPUT_VARIABLE entry COMMAND_ERROR_IS_FATAL ANY)
if(NOT entry MATCHES "\nPath=/usr/share/vorbix\n")
  message(FATAL_ERROR "the desktop entry does not start in /usr/share/vorbix:\n${entry}")
endif()

# The changelog's first entry is this version: dpkg and apt show the one,
# `apt changelog` and the packaging tools the other.
execute_process(COMMAND dpkg-deb -f ${packages} Version OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND tar -xf "${OUT_DIR}/data.tar" -C "${OUT_DIR}"
                        ./usr/share/doc/vorbix/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -dc "${OUT_DIR}/usr/share/doc/vorbix/changelog.gz"
                OUTPUT_VARIABLE changelog COMMAND_ERROR_IS_FATAL ANY)
if(NOT changelog MATCHES "^vorbix \\(([^)]+)\\) ")
  message(FATAL_ERROR "the changelog does not open with an entry of vorbix:\n${changelog}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL version)
  message(FATAL_ERROR "the changelog's latest entry is ${CMAKE_MATCH_1}, the package ${version}")
endif()
