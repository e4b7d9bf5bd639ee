# wxWidgets 3.2 (GTK 3) as one interface target, so that only the ui libraries and programs see its flags.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview aui propgrid stc html richtext adv core base xml)

add_library(tessaly_wx INTERFACE)
target_include_directories(tessaly_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(tessaly_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(tessaly_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(tessaly_wx INTERFACE ${wxWidgets_LIBRARIES})

# The one start-up of wx that every gui test program shares (its own main, the recorder installed).
set(TESSALY_WX_TEST_MAIN "${CMAKE_SOURCE_DIR}/platform/ui/wx/tests/support/WxTestMain.cpp")
