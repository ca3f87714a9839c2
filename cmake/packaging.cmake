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
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vx.example.org")
set(CPACK_STRIP_FILES ON)
include(CPack)
