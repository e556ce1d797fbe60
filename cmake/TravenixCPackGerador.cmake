# Read by CPack for each generator: the .deb takes the program, the tarball the program and
# its launcher, in one folder named after the package.
if(CPACK_GENERATOR STREQUAL "TGZ")
    set(CPACK_COMPONENTS_ALL programa portatil)
    set(CPACK_PACKAGE_FILE_NAME "travenix-${CPACK_PACKAGE_VERSION}-linux-x86_64")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
    set(CPACK_COMPONENTS_ALL programa)
endif()
