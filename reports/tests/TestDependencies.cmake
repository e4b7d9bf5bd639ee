# The report tests read the pages they check with libxml2's HTML parser.
find_package(LibXml2 REQUIRED)
target_link_libraries(reports_tests PRIVATE LibXml2::LibXml2)
