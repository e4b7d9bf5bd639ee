# The language tables read and write their fields through the project's XML value functions.
target_link_libraries(screens PUBLIC project)
