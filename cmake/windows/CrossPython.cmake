# Provides Python2::Python for a cross build, without a Windows Python: the build machine's headers
# under a Windows configuration, and an import library made from a list of names.
set(python_folder "${PROJECT_BINARY_DIR}/python27")

# Python.h finds the pyconfig.h beside it before any other, hence the copy.
file(COPY "${Python2_INCLUDE_DIR}/" DESTINATION "${python_folder}" PATTERN pyconfig.h EXCLUDE)
configure_file("${CMAKE_CURRENT_LIST_DIR}/pyconfig.h" "${python_folder}/pyconfig.h" COPYONLY)

add_custom_command(OUTPUT "${python_folder}/libpython27.a"
  COMMAND "${CMAKE_DLLTOOL}" --input-def "${CMAKE_CURRENT_LIST_DIR}/python27.def"
          --output-lib libpython27.a
  WORKING_DIRECTORY "${python_folder}"
  DEPENDS "${CMAKE_CURRENT_LIST_DIR}/python27.def"
  VERBATIM)
add_custom_target(python27_import_library DEPENDS "${python_folder}/libpython27.a")

add_library(Python2::Python UNKNOWN IMPORTED)
set_target_properties(Python2::Python PROPERTIES
  IMPORTED_LOCATION "${python_folder}/libpython27.a"
  INTERFACE_INCLUDE_DIRECTORIES "${python_folder}")
add_dependencies(Python2::Python python27_import_library)
