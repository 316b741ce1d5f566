# Installs the build at BUILD_DIR into a fresh prefix under WORK and runs
# the installed dayloom-cli and the one in the build tree (BUILT_CLI)
# without --output: the installed one must write to the per-user data
# folder, the built one beside itself, whatever folders are writable. A
# cross build's tools run under EMULATOR.
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
set(data "${WORK}/data")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}" --component dayloom-cli
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

function(run_cli program expected)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env XDG_DATA_HOME=${data} XDG_CONFIG_HOME=${WORK}/config
      ${EMULATOR} "${program}" --week-start monday --english
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} failed (${status}): ${errors}")
  endif()
  if(NOT printed STREQUAL expected)
    message(FATAL_ERROR "${program} wrote ${printed}, expected ${expected}")
  endif()
  if(NOT EXISTS "${expected}")
    message(FATAL_ERROR "${expected} was not written")
  endif()
endfunction()

# The prefix's bin folder is writable, yet the installed program keeps out of it.
run_cli("${prefix}/bin/dayloom-cli" "${data}/Dayloom/calendar.html")
file(GLOB left_in_bin "${prefix}/bin/calendar.*")
if(left_in_bin)
  message(FATAL_ERROR "the installed program wrote into its bin folder: ${left_in_bin}")
endif()

# The installed program loads its installed fonts module: a Polish PDF gets
# an embedded font.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=pl_PL.UTF-8 XDG_DATA_HOME=${data} XDG_CONFIG_HOME=${WORK}/config
    ${EMULATOR} "${prefix}/bin/dayloom-cli" --pdf --localized --month 12 --year 2024
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed program made no Polish PDF (${status}): ${errors}")
endif()
file(STRINGS "${data}/Dayloom/calendar.pdf" font_files REGEX "/FontFile2")
if(NOT font_files)
  message(FATAL_ERROR "the installed program's Polish PDF has no embedded font")
endif()

get_filename_component(built_folder "${BUILT_CLI}" DIRECTORY)
file(REMOVE "${built_folder}/calendar.html")
run_cli("${BUILT_CLI}" "${built_folder}/calendar.html")
file(REMOVE "${built_folder}/calendar.html")
file(REMOVE_RECURSE "${WORK}")
