# The Debian package: `cpack -G DEB` in a build folder. Its dependencies come
# from the shared libraries the programs link (dpkg-shlibdeps), plus Qt's
# platform plugins, which are loaded rather than linked.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ostrel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PSP game image converter (ISO, CSO, DAX, JSO)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ostrel compresses PlayStation Portable game images into CSO, DAX or JSO\n files and back, one at a time or in batches, extracts the ISO image a RAR\n archive holds, and reads every conversion back before deleting its source.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Ostrel developers <contact@ostrel.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.ostrel.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
