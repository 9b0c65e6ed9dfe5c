# The floors of the program and the includes each folder never makes. No include runs
# upward: a lower floor knows nothing of the floors above it, and the families on one
# floor know nothing of one another (they open one another's windows through the
# launcher table, which the program fills in src/app/launchers.cpp).
#
#   app                                          the programs; may include anything
#   exams | experiments | shell | reports        the families, siblings
#   data | widgets                               services and controls, siblings
#   platform                                     the thin layer over Qt
#   arith                                        exact arithmetic, pure C++
#
# Run as: cmake -DSOURCE_DIR=<a src tree> [-DSTAMP=<file>] -P layers.cmake
# It reads every .h and .cpp below SOURCE_DIR and fails, naming each offending line,
# when a file includes a folder its row forbids. On success it touches STAMP (the
# build's record that the check ran).

set(families "exams;experiments;shell;reports")
set(floors_above_data "data;widgets;${families};app")

# Folder (the first folder of a file's path below SOURCE_DIR) -> folders it never includes.
set(never_arith "platform;${floors_above_data}")
set(never_platform "${floors_above_data}")
set(never_data "widgets;${families};app")
set(never_widgets "data;${families};app")
set(never_exams "experiments;shell;reports;app")
set(never_experiments "exams;shell;reports;app")
set(never_shell "exams;experiments;reports;app")
set(never_reports "exams;experiments;shell;app")
set(never_app "")

# Inside exams/: a path (regular expression) and the includes its files never make. The
# mechanisms at the top of exams/, the proof work area and the question kinds know no
# chapter; a chapter knows no other chapter and not the comprehensive test, which may use
# the chapters.
set(exams_rows
    "^exams/[^/]+$" "^exams/(chapter[0-9]+|comprehensive)/"
    "^exams/proof/" "^exams/(chapter[0-9]+|comprehensive)/"
    "^exams/kinds/" "^exams/((chapter[0-9]+|comprehensive|proof)/|[^/]+$)"
    "^exams/chapter[0-9]+/" "^exams/comprehensive/")

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "layers.cmake: SOURCE_DIR must name a source tree")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(found "")
set(checked 0)
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+/" folder "${source}")
  string(REGEX REPLACE "/$" "" folder "${folder}")
  if(NOT folder)
    continue() # the program's own top-level files
  endif()
  if(NOT DEFINED never_${folder})
    list(APPEND found "  ${source}: the folder ${folder} has no row in the table; give it its floor")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  set(forbidden ${never_${folder}})
  if(NOT forbidden)
    continue()
  endif()
  list(JOIN forbidden "|" alternatives)
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${alternatives})/")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    list(APPEND found "  ${source}: ${line}")
  endforeach()
  if(folder STREQUAL "exams")
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]exams/")
    set(rows ${exams_rows})
    while(rows)
      list(POP_FRONT rows scope never)
      if(NOT source MATCHES "${scope}")
        continue()
      endif()
      foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" included "${line}")
        if(included MATCHES "${never}")
          string(STRIP "${line}" line)
          list(APPEND found "  ${source}: ${line}")
        endif()
      endforeach()
    endwhile()
    # A chapter folder includes no other chapter folder.
    if(source MATCHES "^exams/(chapter[0-9]+)/")
      set(own "${CMAKE_MATCH_1}")
      foreach(line ${lines})
        if(line MATCHES "[\"<]exams/(chapter[0-9]+)/" AND NOT CMAKE_MATCH_1 STREQUAL own)
          string(STRIP "${line}" line)
          list(APPEND found "  ${source}: ${line}")
        endif()
      endforeach()
    endif()
  endif()
endforeach()

if(found)
  list(LENGTH found count)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "${count} include(s) run against the floors (src/layers.cmake):\n${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
message(STATUS "${checked} files keep to the floors")
