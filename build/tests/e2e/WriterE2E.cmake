# The writer's end-to-end tests: whole setups written with the runtime stand-ins of the data folder, by
# the writer itself and by the designer program, checked by setup-inspect and the outside decoders and
# signing tool.
tessaly_sources(build_e2e_sources tests/e2e)
tessaly_test(build_e2e_tests LABEL e2e SOURCES ${build_e2e_sources} LIBS build setup_inspect_core)
tessaly_use_pe_fixtures(build_e2e_tests)
add_dependencies(build_e2e_tests designer)
target_compile_definitions(build_e2e_tests PRIVATE TESSALY_DESIGNER="$<TARGET_FILE:designer>")
tessaly_test_reads_setups(build_e2e_tests)
