# The browser page's tests (tests/web/test_*.py), each module one test. They
# run against the page `make web` builds and skip (status 77) while there is
# none, or no headless browser to drive it.
set(KORVEX_WEB_PAGE ${CMAKE_SOURCE_DIR}/build-web/korvex.html CACHE FILEPATH
    "The page the browser tests open (make web builds it)")
# Debian's python3, whose modules include python3-selenium.
find_program(KORVEX_WEB_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT KORVEX_WEB_PYTHON)
  find_program(KORVEX_WEB_PYTHON NAMES python3)
endif()
file(GLOB KORVEX_WEB_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/test_*.py)
foreach(script ${KORVEX_WEB_TESTS})
  get_filename_component(module ${script} NAME_WE)
  string(REGEX REPLACE "^test_" "" name ${module})
  add_test(NAME web.${name} COMMAND ${KORVEX_WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tests/web/run.py ${module})
  set_tests_properties(web.${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1200
    ENVIRONMENT "KORVEX_BINARY=$<TARGET_FILE:korvex>;KORVEX_WEB_PAGE=${KORVEX_WEB_PAGE}")
endforeach()
