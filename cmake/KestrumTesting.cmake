# How a Google Test program becomes CTest tests.
#
# Each program runs as a whole, split into shards where it is long: CTest sees one test
# per shard ("exams_chapter4_test" or "exams_chapter4_test/2of3"), Google Test spreads
# the program's cases over the shards (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), and each
# shard writes its cases' results as JSON into ${KESTRUM_TEST_RESULTS_DIR}. Starting a Qt
# program once per case would cost more than most cases take; the test command counts
# the cases from those files (scripts/count-tests.py), and a failing case is named in
# the program's output, which CTest prints on failure.
#
# The number of shards of a program comes from KESTRUM_TEST_SHARDS, a list of
# name=count; the programs listed there are the long ones, and CTest starts them first.
# Programs not listed run as one shard.
#
# Google Test programs of the arithmetic (tests/arith) register themselves with it too.

set(KESTRUM_TEST_RESULTS_DIR ${CMAKE_BINARY_DIR}/test-results CACHE INTERNAL "")

# kestrum_register_gtest(program [ENVIRONMENT var=value...] [LABELS label...] [RUN_SERIAL]
#                        [TIMEOUT seconds])
function(kestrum_register_gtest program)
  cmake_parse_arguments(arg "RUN_SERIAL" "TIMEOUT" "ENVIRONMENT;LABELS" ${ARGN})
  set(shards 1)
  set(long FALSE)
  # A sanitized twin (<program>_sanitized) is split like its program.
  string(REGEX REPLACE "_sanitized$" "" base ${program})
  foreach(entry ${KESTRUM_TEST_SHARDS})
    if(entry MATCHES "^${base}=([0-9]+)$")
      set(shards ${CMAKE_MATCH_1})
      set(long TRUE)
    endif()
  endforeach()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    if(shards EQUAL 1)
      set(test ${program})
      set(result ${KESTRUM_TEST_RESULTS_DIR}/${program}.json)
    else()
      math(EXPR number "${index} + 1")
      set(test ${program}/${number}of${shards})
      set(result ${KESTRUM_TEST_RESULTS_DIR}/${program}.${number}of${shards}.json)
    endif()
    add_test(NAME ${test} COMMAND ${program})
    set(environment ${arg_ENVIRONMENT} "GTEST_OUTPUT=json:${result}")
    if(shards GREATER 1)
      list(APPEND environment "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${index}")
    endif()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
    if(long)
      set_tests_properties(${test} PROPERTIES COST 1000)
    endif()
    if(arg_LABELS)
      set_tests_properties(${test} PROPERTIES LABELS "${arg_LABELS}")
    endif()
    if(arg_RUN_SERIAL)
      set_tests_properties(${test} PROPERTIES RUN_SERIAL TRUE)
    endif()
    if(arg_TIMEOUT)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
  endforeach()
endfunction()
