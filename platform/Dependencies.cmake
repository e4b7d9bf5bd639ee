# Debian libraries behind the platform layer.
pkg_check_modules(GM REQUIRED IMPORTED_TARGET GraphicsMagick)
target_link_libraries(platform PUBLIC PkgConfig::GM)

# GIO: moving files into the desktop's trash.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
target_link_libraries(platform PUBLIC PkgConfig::GIO)
