# The drawing form used by the compact module's frame utilities.
add_library(tavrel_drawing STATIC ${CMAKE_CURRENT_LIST_DIR}/drawing_form.cpp)
target_include_directories(tavrel_drawing PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tavrel_drawing PUBLIC tavrel_colour Qt6::Gui Qt6::Core)
