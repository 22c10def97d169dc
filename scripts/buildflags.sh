# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that configure a build (scripts/test.sh and
# scripts/package.sh), so the tests run the code the package ships: sets
# `buildflags` to CMake's arguments for Debian's hardening flags (fortified
# functions, stack protector, format checks, full RELRO with bind-now).
# CMake ignores CPPFLAGS, so they join the C++ flags. Source it from the
# checkout's top, which dpkg-buildflags maps to "." in the debug information.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
buildflags=(
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
    "-DCMAKE_MODULE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
    "-DCMAKE_SHARED_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
)
