# GIO: moving files into the desktop's trash.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
target_link_libraries(platform PUBLIC PkgConfig::GIO)
