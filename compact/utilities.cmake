# The compact module's own colour and frame-drawing utilities.
add_library(tavrelet_utils STATIC
  ${CMAKE_CURRENT_LIST_DIR}/c2rgb_compact.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_drawing.cpp)
target_include_directories(tavrelet_utils PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tavrelet_utils PUBLIC tavrel_colour tavrel_drawing Qt6::Core)
