# wxWidgets 3.2 (GTK 3) as interface targets, so that only the ui libraries and programs see its flags.
# The web view stands apart: only the web view module links it, and the programs open that module when
# they first show a web page.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview core base)
set(TESSALY_WX_WEBVIEW_LIBRARIES ${wxWidgets_LIBRARIES})
find_package(wxWidgets 3.2 REQUIRED COMPONENTS aui propgrid stc html richtext adv core base xml)

add_library(tessaly_wx INTERFACE)
target_include_directories(tessaly_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(tessaly_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(tessaly_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(tessaly_wx INTERFACE ${wxWidgets_LIBRARIES})

add_library(tessaly_wx_webview INTERFACE)
target_link_libraries(tessaly_wx_webview INTERFACE tessaly_wx ${TESSALY_WX_WEBVIEW_LIBRARIES})

# The web view module's file (platform/ui/wx/webview): a program looks for it in its own folder.
set(TESSALY_WEB_VIEW_MODULE_FILE libtessaly_webview.so)

# tessaly_web_view_beside(target): the module in the program's folder.
function(tessaly_web_view_beside target)
  tessaly_module_beside(${target} tessaly_webview ${TESSALY_WEB_VIEW_MODULE_FILE})
endfunction()

# The one start-up of wx that every gui test program shares (its own main, the recorder installed).
set(TESSALY_WX_TEST_MAIN "${CMAKE_SOURCE_DIR}/platform/ui/wx/tests/support/WxTestMain.cpp")
