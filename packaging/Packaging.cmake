# Debian package: `cpack -G DEB` (or the `package` target) in the build folder.
# The program calls itself 2.1; its packages are numbered 2.1.0, 2.1.1, ...
if(PROJECT_VERSION_PATCH STREQUAL "")
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}.0)
else()
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
endif()

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora Project")
set(CPACK_PACKAGE_CONTACT "The Velmora Project <info@velmora.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://velmora.example.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "reference of physical constants, SI units and temperature scales")
set(CPACK_PACKAGE_DESCRIPTION [=[
A small Russian-language desktop reference. Its main window lists physical
and other constants with their names, symbols, values and units, and counts
them; a second window shows the SI units, a third converts a temperature
between the Celsius, Kelvin, Fahrenheit and Reaumur scales.]=])
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from dpkg-shlibdeps; the platform plugin and the fonts
# the windows ask for are loaded at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2 | fonts-liberation, fonts-dejavu-core")
# Natively on a Wayland desktop, rather than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The calculator and editor buttons start whichever of these is installed,
# when the desktop names none of its own: the programs of StandIns in
# platform/QtPlatform.cpp, in its order (xcalc comes with x11-apps).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS
    "gnome-calculator | kcalc | galculator | mate-calc | qalculate-gtk | speedcrunch | x11-apps, gnome-text-editor | gedit | kate | kwrite | mousepad | pluma | featherpad")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
