# One short run of a libFuzzer program, the test that dayloom_add_fuzzer
# adds (fuzz/CMakeLists.txt):
#   cmake -DFUZZER=<program> -DSEEDS=<folder> -DWORK=<folder> -DSECONDS=<n> [-DOPTIONS=<options>] -P run_fuzzer.cmake
# The fuzzer reads the seeds and writes the inputs it finds new into
# WORK/new-inputs, which is emptied before and removed after the run, so
# the seeds stay as committed and every run starts from them alone. A
# crashing input is saved in WORK/crashes/. The fuzzer's output goes to
# WORK/fuzz.log and is shown when the run fails.
foreach(setting FUZZER SEEDS WORK SECONDS)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "run_fuzzer.cmake needs -D${setting}=...")
  endif()
endforeach()

set(new_inputs ${WORK}/new-inputs)
set(log ${WORK}/fuzz.log)
file(REMOVE_RECURSE ${new_inputs})
file(MAKE_DIRECTORY ${new_inputs} ${WORK}/crashes)
execute_process(
  COMMAND ${FUZZER} ${OPTIONS} -max_total_time=${SECONDS} -artifact_prefix=${WORK}/crashes/ ${new_inputs} ${SEEDS}
  RESULT_VARIABLE status OUTPUT_FILE ${log} ERROR_FILE ${log})
file(REMOVE_RECURSE ${new_inputs})

if(NOT status EQUAL 0)
  file(READ ${log} output)
  message(FATAL_ERROR "${output}\n${FUZZER} failed (${status}); the input it failed on is kept in ${WORK}/crashes/")
endif()
# The run's closing line: how many inputs it tried.
file(STRINGS ${log} lines REGEX "^Done ")
message(STATUS "${lines}")
