# radar_add_test(NAME name SOURCES files... LIBS libs... [GUI])
# One Qt Test executable per unit. Every test runs headless and in its own
# temporary data folder, never on the user's files.
function(radar_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE RADAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               RADAR_BIN_DIR="${RADAR_BIN_DIR}")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
                                            TIMEOUT 300)
endfunction()
