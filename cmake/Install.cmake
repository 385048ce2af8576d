include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/Velmora")
set(python_dir "${CMAKE_INSTALL_DATADIR}/velmora")

# The installed library finds Tannix beside itself, and Python where it was when it was built.
set_target_properties(velmora PROPERTIES INSTALL_RPATH "$ORIGIN" INSTALL_RPATH_USE_LINK_PATH ON)

install(TARGETS velmora tannix EXPORT VelmoraTargets
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(DIRECTORY include/ TYPE INCLUDE)
install(FILES host/ZorvClient.py DESTINATION "${python_dir}")

# The package names the interpreter, unless that is only the build machine's.
foreach(item ROOT_DIR INCLUDE_DIR LIBRARY)
  if(CMAKE_CROSSCOMPILING)
    set(built_with_${item} "")
  else()
    set(built_with_${item} "${Python2_${item}}")
  endif()
endforeach()

install(EXPORT VelmoraTargets NAMESPACE Velmora:: DESTINATION "${package_dir}")
configure_package_config_file(cmake/VelmoraConfig.cmake.in VelmoraConfig.cmake
  INSTALL_DESTINATION "${package_dir}" PATH_VARS python_dir NO_CHECK_REQUIRED_COMPONENTS_MACRO)
install(FILES "${PROJECT_BINARY_DIR}/VelmoraConfig.cmake" DESTINATION "${package_dir}")

# The compiler's runtime is shared, not linked in: exceptions and heap objects cross between DLLs.
if(MINGW)
  foreach(name libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${name}
      OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll}")  # a native MinGW keeps them beside the compiler
      cmake_path(REPLACE_FILENAME CMAKE_CXX_COMPILER "${name}" OUTPUT_VARIABLE dll)
    endif()
    configure_file("${dll}" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}" COPYONLY)
    install(FILES "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}" TYPE BIN)
  endforeach()
elseif(MSVC)
  include(InstallRequiredSystemLibraries)
endif()
