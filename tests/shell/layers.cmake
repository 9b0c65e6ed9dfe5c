# The lower layer never includes the upper: src/shell opens the windows of the tests,
# experiments and reports through the launcher table, never by their headers.
# Run as: cmake -DSHELL_DIR=<src/shell> -P layers.cmake
file(GLOB_RECURSE sources "${SHELL_DIR}/*.h" "${SHELL_DIR}/*.cpp")
set(found "")
foreach(source ${sources})
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](exams|experiments|reports)/")
  foreach(line ${lines})
    list(APPEND found "${source}: ${line}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "The shell includes an upper layer:\n${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} shell files include no upper layer")
