# The floor check on a small tree (tests/layers/tree, one file per floor and the roles
# inside exams, every include allowed): the tree passes as it is, and each include
# below, added to it alone, fails the check, which names the file and the line.
#
# Run as: cmake -DCHECK=<src/layers.cmake> -DTREE=<tests/layers/tree> -DWORK=<folder> -P layers_test.cmake

function(run_check tree result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures "")

file(GLOB_RECURSE tree_files ${TREE}/*.h ${TREE}/*.cpp)
list(LENGTH tree_files tree_count)
run_check(${TREE} code text)
if(NOT code EQUAL 0 OR NOT text MATCHES " ${tree_count} files keep to the floors")
  list(APPEND failures "the allowed tree (${tree_count} files) fails the check:\n${text}")
endif()

# file added to the tree | the include it makes
set(cases
    "arith/upward.h|platform/form.h"
    "platform/upward.h|data/store.h"
    "platform/upward.cpp|widgets/button.h"
    "data/upward.cpp|widgets/button.h"
    "data/upward.h|shell/home.h"
    "widgets/upward.cpp|data/store.h"
    "widgets/upward.h|experiments/page.h"
    "exams/chapter5/upward.cpp|experiments/page.h"
    "exams/upward.cpp|reports/report.h"
    "exams/upward.h|shell/home.h"
    "experiments/upward.cpp|exams/paper.h"
    "experiments/upward.h|reports/report.h"
    "shell/upward.cpp|reports/report.h"
    "shell/upward.h|exams/paper.h"
    "reports/upward.cpp|shell/home.h"
    "reports/upward.h|experiments/page.h"
    "data/upward.cpp|app/main.h"
    # inside exams: the mechanisms, the proof work area and the kinds know no chapter,
    # the kinds nothing else of exams, a chapter no other chapter and not the
    # comprehensive test
    "exams/upward2.cpp|exams/chapter2/chapter2_paper.h"
    "exams/upward2.h|exams/comprehensive/comprehensive_answers.h"
    "exams/proof/upward.cpp|exams/chapter3/chapter3_paper.h"
    "exams/kinds/chapter2/upward.h|exams/paper.h"
    "exams/kinds/chapter2/upward.cpp|exams/proof/proof_work_area.h"
    "exams/kinds/upward.h|exams/chapter2/chapter2_paper.h"
    "exams/chapter2/upward.cpp|exams/chapter3/chapter3_paper.h"
    "exams/chapter3/upward.h|exams/comprehensive/comprehensive_answers.h")
set(n 0)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 include)
  math(EXPR n "${n} + 1")
  set(copy ${WORK}/case${n})
  file(REMOVE_RECURSE ${copy})
  file(COPY ${TREE}/ DESTINATION ${copy})
  file(WRITE ${copy}/${file} "#include \"platform/form.h\"\n  #  include \"${include}\" // what the case adds\n")
  run_check(${copy} code text)
  if(code EQUAL 0)
    list(APPEND failures "${file} including ${include} passed the check")
  elseif(NOT text MATCHES "${file}: #  include \"${include}\"")
    list(APPEND failures "${file} including ${include} failed without naming the line:\n${text}")
  endif()
  file(REMOVE_RECURSE ${copy})
endforeach()

# A folder that has no floor yet is refused too.
set(copy ${WORK}/newfolder)
file(REMOVE_RECURSE ${copy})
file(COPY ${TREE}/ DESTINATION ${copy})
file(WRITE ${copy}/gadgets/gadget.h "#pragma once\n")
run_check(${copy} code text)
if(code EQUAL 0 OR NOT text MATCHES "gadgets has no row")
  list(APPEND failures "a folder without a row passed the check:\n${text}")
endif()
file(REMOVE_RECURSE ${copy})

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "the allowed tree passes and ${n} upward includes fail the check")
