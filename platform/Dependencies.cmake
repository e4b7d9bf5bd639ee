# Debian libraries behind the platform layer.
pkg_check_modules(GM REQUIRED IMPORTED_TARGET GraphicsMagick)
target_link_libraries(platform PUBLIC PkgConfig::GM)
