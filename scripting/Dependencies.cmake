# Lua 5.1 compiles scripts for the syntax checks of the editor and the build; nothing is run.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1)
target_link_libraries(scripting PUBLIC PkgConfig::LUA)
