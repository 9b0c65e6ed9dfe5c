# The sanitized copies the test command runs its suite on a second time.
#
# The program's own code is what the sanitizers should watch: every library of src/
# (the arithmetic, the model, the windows and services) is built a second time as
# <name>_sanitized, with AddressSanitizer and UndefinedBehaviorSanitizer and without
# optimisation (instrumented code compiles several times slower optimised, and the build,
# not the run, dominates). Each test program is then linked twice from the same objects:
# against the normal libraries and, as <program>_sanitized, against the sanitized ones.
# The test sources are compiled once, uninstrumented; a sanitizer report from the
# program's code ends the test program all the same. The programs the tests start
# (the setup tool, paperdump, reportdump) have sanitized builds of their own, which the
# sanitized tests name in their environment.

set(KESTRUM_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)

# kestrum_sanitize(target): compile the target's own sources instrumented and unoptimised
# (the -O0 comes after the build type's -O2 on the command line, so it wins), and link
# whatever uses it with the sanitizers' runtime.
function(kestrum_sanitize target)
  target_compile_options(${target} PRIVATE ${KESTRUM_SANITIZER_FLAGS} -fno-omit-frame-pointer -O0)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE ${KESTRUM_SANITIZER_FLAGS})
  else()
    target_link_options(${target} INTERFACE ${KESTRUM_SANITIZER_FLAGS})
  endif()
endfunction()
