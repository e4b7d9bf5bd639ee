# Debian libraries behind the platform layer.
pkg_check_modules(GM REQUIRED IMPORTED_TARGET GraphicsMagick)
target_link_libraries(platform_image PUBLIC PkgConfig::GM)

# GIO: moving files into the desktop's trash.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
target_link_libraries(platform_win32 PUBLIC PkgConfig::GIO)

# fontconfig and FreeType: which font file the system draws a face with, and its outline.
pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET fontconfig freetype2)
target_link_libraries(platform_win32 PUBLIC PkgConfig::FONTS)

# libzip: reading zip archives.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(platform_win32 PUBLIC PkgConfig::LIBZIP)

# libcurl: HTTP and HTTPS posts.
pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(platform_win32 PUBLIC PkgConfig::LIBCURL)
