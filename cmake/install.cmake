# The installed tree has the shape of the build tree, so the program finds the plug-in in the same way in both, and
# the tree may be moved.
set_target_properties(kiwo-host kiwo_2017 PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(TARGETS kiwo-host kiwo_2017 kiwo_host_api RUNTIME DESTINATION bin LIBRARY DESTINATION lib)
install(DIRECTORY host/api DESTINATION include/kiwo/host FILES_MATCHING PATTERN "*.h")
