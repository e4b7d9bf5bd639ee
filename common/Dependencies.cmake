# Hunspell: the spell checking of the editing controls.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
target_link_libraries(common PUBLIC PkgConfig::HUNSPELL)
