# The installed tree has the shape of the build tree, so the program finds the plug-in in the same way in both, and
# the tree may be moved. The build tree takes the same search path: the one that CMake would write there, to be
# rewritten on installation, ends in an empty entry, which makes the loader look for every library in the current
# folder first.
set_target_properties(kiwo-host kiwo_2017 PROPERTIES INSTALL_RPATH "$ORIGIN/../lib" BUILD_WITH_INSTALL_RPATH ON)
install(TARGETS kiwo-host kiwo_2017 kiwo_host_api RUNTIME DESTINATION bin LIBRARY DESTINATION lib)
install(DIRECTORY host/api DESTINATION include/kiwo/host FILES_MATCHING PATTERN "*.h")
