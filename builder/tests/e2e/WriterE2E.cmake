# The writer's end-to-end tests: whole setups written with the runtime stand-ins of the data folder, by
# the writer itself and by the designer program, checked by setup-inspect and the outside decoders and
# signing tool.
tessaly_sources(builder_e2e_sources tests/e2e)
tessaly_test(builder_e2e_tests LABEL e2e SOURCES ${builder_e2e_sources} LIBS builder setup_inspect_core)
tessaly_use_pe_fixtures(builder_e2e_tests)
add_dependencies(builder_e2e_tests designer)
target_compile_definitions(builder_e2e_tests PRIVATE TESSALY_DESIGNER="$<TARGET_FILE:designer>")
tessaly_test_reads_setups(builder_e2e_tests)
