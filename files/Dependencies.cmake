# The column sets name the file entries' properties and find their files through the program's folders.
target_link_libraries(files PUBLIC project)
