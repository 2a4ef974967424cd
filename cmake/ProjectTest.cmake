# add_project_test(<name> SOURCES <files...> [LIBS <targets...>] [QT | QT_CORE] [ALSO_AT_2X <filter>])
# QT: a window test, with a QApplication and the window's fixtures; QT_CORE: a test of
# birthshared, with a QCoreApplication and no widgets. ALSO_AT_2X runs the tests that
# GoogleTest's <filter> names once more as <name>_2x, at twice the scale
# (QT_SCALE_FACTOR=2), where every size in device pixels doubles. Every test runs offscreen, in
# the en_US locale and in its own scratch folder, so that results never depend on the
# machine or on the other tests.
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)

function(add_project_test name)
  cmake_parse_arguments(ARG "QT;QT_CORE" "ALSO_AT_2X" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE birthui Qt6::Test testsupport)
  elseif(ARG_QT_CORE)
    target_link_libraries(${name} PRIVATE birthshared coretestsupport)
    forbid_links(${name} Qt6::Gui)
  else()
    target_link_libraries(${name} PRIVATE birthcore testheaders GTest::gtest_main)
  endif()
  set(workdir ${CMAKE_CURRENT_BINARY_DIR}/${name}.work)
  file(MAKE_DIRECTORY ${workdir})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${workdir})
  set(environment "QT_QPA_PLATFORM=offscreen;LANG=en_US.UTF-8;LC_ALL=en_US.UTF-8;BIRTH_RECORDS_SOURCE_DIR=${PROJECT_SOURCE_DIR};BIRTH_RECORDS_TOOLS_DIR=${PROJECT_BINARY_DIR}/tools")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
  if(ARG_ALSO_AT_2X)
    file(MAKE_DIRECTORY ${workdir}_2x)
    add_test(NAME ${name}_2x COMMAND ${name} --gtest_filter=${ARG_ALSO_AT_2X} WORKING_DIRECTORY ${workdir}_2x)
    set_tests_properties(${name}_2x PROPERTIES ENVIRONMENT "${environment};QT_SCALE_FACTOR=2" TIMEOUT 600)
  endif()
endfunction()
