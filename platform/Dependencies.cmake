# Debian libraries behind the platform layer.

# GraphicsMagick and the codecs' libraries behind it: only the imaging kit's module links them, and the kit
# opens the module with its first picture. Every program of the build finds it in its own folder
# (tessaly_module_beside, from the top of the tree), as an installed one does.
pkg_check_modules(GM REQUIRED IMPORTED_TARGET GraphicsMagick)
add_library(tessaly_magick MODULE ${CMAKE_CURRENT_SOURCE_DIR}/image/magick/MagickCalls.cpp)
target_include_directories(tessaly_magick PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tessaly_magick PRIVATE PkgConfig::GM)
# A sanitized build's module takes the sanitizers' runtime from the program that opens it.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  target_link_options(tessaly_magick PRIVATE -Wl,--no-undefined)
endif()
set_target_properties(tessaly_magick PROPERTIES PREFIX "" OUTPUT_NAME libtessaly_magick SUFFIX .so
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/image
                      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
install(TARGETS tessaly_magick LIBRARY DESTINATION bin)
set(TESSALY_IMAGE_MODULE_FILE libtessaly_magick.so CACHE INTERNAL "the imaging kit's module file")
target_compile_definitions(platform_image PRIVATE TESSALY_IMAGE_MODULE_FILE="${TESSALY_IMAGE_MODULE_FILE}")
target_link_libraries(platform_mfc PRIVATE ${CMAKE_DL_LIBS})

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
