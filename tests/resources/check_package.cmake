# Makes the Debian package of the build in BUILD_DIR into OUT_DIR and checks
# what a user installing it gets: the three programs under /usr/bin, the
# desktop entry starting the program beside the word lists, and the
# dependencies apt must bring along.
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
foreach(path ./usr/bin/vorbix ./usr/bin/vorbix-lookup ./usr/bin/vorbix-import
             ./usr/share/applications/vorbix.desktop
             ./usr/share/vorbix/share/english ./usr/share/vorbix/share/turkish
             ./usr/share/icons/hicolor/256x256/apps/vorbix.png)
  string(FIND "${contents}" " ${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -f ${packages} Depends OUTPUT_VARIABLE depends
                COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${depends}" depends)
string(REPLACE ", " ";" depends_list "${depends}")
set(depended)
foreach(dependency IN LISTS depends_list)
  string(REGEX REPLACE " .*" "" name "${dependency}")
  list(APPEND depended "${name}")
endforeach()
foreach(package libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins)
  if(NOT package IN_LIST depended)
    message(FATAL_ERROR "the package does not depend on ${package}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --fsys-tarfile ${packages} OUTPUT_FILE "${OUT_DIR}/data.tar"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND tar -xOf "${OUT_DIR}/data.tar" ./usr/share/applications/vorbix.desktop
                OUTPUT_VARIABLE entry COMMAND_ERROR_IS_FATAL ANY)
if(NOT entry MATCHES "\nPath=/usr/share/vorbix\n")
  message(FATAL_ERROR "the desktop entry does not start in /usr/share/vorbix:\n${entry}")
endif()
