# The records nest the setup requirements (settings) and language tables (screens), take action
# templates (scripting), use the build's membership lists and find the
# program's folders through the directory manager; the document owns the project import manager (reports).
target_link_libraries(project PUBLIC settings screens scripting build designer_core reports)
