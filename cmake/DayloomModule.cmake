include(GNUInstallDirs)

# A module of the programs: a shared library a program loads only when a
# run first needs it. It is built into the build tree's lib/ and installed
# into dayloom/ of the program library folder, with dayloom-cli (the
# install component dayloom-cli, which the Debian package dayloom-cli
# holds). The source file Loader,
# which loads it, is told where to look: DAYLOOM_INSTALLED_<Kind>_MODULE,
# its path from the program's folder as installed, and
# DAYLOOM_BUILT_<Kind>_MODULE, its path in the build tree.
function(dayloom_module Target OutputName Loader Kind)
  set(folder ${CMAKE_INSTALL_LIBDIR}/dayloom)
  file(RELATIVE_PATH installed "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${folder}/lib${OutputName}.so")
  set_target_properties(${Target} PROPERTIES
    OUTPUT_NAME ${OutputName}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  set_source_files_properties(${Loader} PROPERTIES COMPILE_DEFINITIONS
    "DAYLOOM_INSTALLED_${Kind}_MODULE=\"${installed}\";DAYLOOM_BUILT_${Kind}_MODULE=\"$<TARGET_FILE:${Target}>\"")
  # A module exports its entry point alone: what the static libraries in it
  # bring stays inside, bound when it is linked rather than looked up by
  # the dynamic loader each time the module is loaded.
  target_link_options(${Target} PRIVATE -Wl,--exclude-libs,ALL)
  install(TARGETS ${Target} LIBRARY DESTINATION ${folder} COMPONENT dayloom-cli)
endfunction()
