# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh does it all).
# Its dependencies are derived from the libraries the programs link (dpkg-shlibdeps), so they
# follow whatever the build links: the Qt 6 runtime, and any library added later.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glimmerquill)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Glimmerquill developers")
set(CPACK_PACKAGE_CONTACT "${GQ_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build animated, colour-coded player names")
set(CPACK_PACKAGE_DESCRIPTION
    "Glimmerquill builds animated, colour-coded player names for a game whose\n"
    "console runs config scripts and shows names in colour: frames of coloured\n"
    "names, each shown for some milliseconds, previewed in the game's colours and\n"
    "saved as a .cfg script of name and wait commands.\n"
    "\n"
    "Effects (colour cycles, sweeps, fades, typing, scrolling, flashing,\n"
    "sparkles) make a whole animation from one name, and an animation can be\n"
    "shared as a GIF. glimmerquill-cli checks, cleans up, animates and exports\n"
    "such scripts from the command line.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "" CPACK_PACKAGE_DESCRIPTION)
# Distribution packages live under /usr whatever prefix a plain `cmake --install` would use.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations (its file dialogs, Yes and No) for the window's languages; it runs
# without them, in English there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
