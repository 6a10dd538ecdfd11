# The quick walk with its lobby child killed once the child's figures are out: the walk must fail with
# its own exit code, 1, and say on its error stream that the lobby child crashed. Run as
# `cmake -DBENCH=path -P` this file.
execute_process(COMMAND ${CMAKE_COMMAND} -E env RUMMY_BENCH_TEST_CHILD_DIES=lobby ${BENCH} --quick
                RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "the quick walk exited with ${code}, not 1, though its lobby child was killed")
endif()
if(NOT err MATCHES "failed: the lobby child: crashed")
  message(FATAL_ERROR "the quick walk failed, but did not name the dead lobby child:\n${err}")
endif()
