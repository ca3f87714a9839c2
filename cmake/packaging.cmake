# The Debian package: everything `cmake --install` puts under /usr, made by
#   cmake --build <build dir> --target package
# (scripts/package.sh does the whole build). dpkg-shlibdeps works out the
# libraries the programs link; Qt's platform plugins are loaded at run time,
# so no library dependency names them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorbix)
set(CPACK_PACKAGE_VENDOR "The Vorbix team")
set(CPACK_PACKAGE_CONTACT "The Vorbix team <vorbix@vx.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Small, fast English-Turkish desktop dictionary")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Vorbix Dictionary looks English words up as they are typed and shows the\n"
  "Turkish entry. It comes with FreeDict's English-Turkish dictionary and the\n"
  "command-line tools vorbix-lookup and vorbix-import.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# vorbix-import reads the English forms' data from these packages when it
# makes lists; the window and vorbix-lookup read only the lists, which come
# made (see docs/packaging.md).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wordnet-base, wamerican, wbritish")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vx.example.org")
set(CPACK_VORBIX_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_for_debian.cmake)
include(CPack)

# The package's documents, which `cmake --install` puts beside the others:
# the changelog, whose first entry takes the project's version (see
# cmake/release.cmake), and the copyright file, which adds the word lists'
# own licence to ours.
if(UNIX AND NOT APPLE)
  configure_file(${VORBIX_CHANGELOG_SOURCE} ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
  # -n: no name or time in the header, so that the same changelog always
  # compresses to the same bytes.
  execute_process(COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/doc/changelog
                  OUTPUT_FILE ${PROJECT_BINARY_DIR}/doc/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
  # VORBIX_WORD_LISTS_COPYRIGHT: the files of paragraphs, one after another.
  set(VORBIX_WORD_LISTS_COPYRIGHT_TEXT "")
  foreach(paragraphs IN LISTS VORBIX_WORD_LISTS_COPYRIGHT)
    file(READ ${paragraphs} text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${paragraphs})
    string(APPEND VORBIX_WORD_LISTS_COPYRIGHT_TEXT "\n${text}")
  endforeach()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz ${PROJECT_BINARY_DIR}/doc/copyright
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
