# The pipeline reads the whole project: its records, screens, settings records, file masks and the
# program's folders.
target_link_libraries(build PUBLIC files settings screens designer_core)
