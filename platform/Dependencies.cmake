# Debian libraries behind the platform layer.
pkg_check_modules(GM REQUIRED IMPORTED_TARGET GraphicsMagick)
target_link_libraries(platform PUBLIC PkgConfig::GM)
pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET fontconfig freetype2)
target_link_libraries(platform PUBLIC PkgConfig::FONTS)
