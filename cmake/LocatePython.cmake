# Sets Python2_ROOT_DIR, Python2_INCLUDE_DIR and Python2_LIBRARY from the first Python 2.7 that
# really works: the user's Python2_ROOT_DIR, then PATH, then pyenv. Each candidate is run and asked,
# since a name on PATH may be a shim with nothing behind it. Also runs alone, with `cmake -P`.
cmake_minimum_required(VERSION 3.24)

function(velmora_locate_python)
  set(candidates)
  foreach(root IN LISTS Python2_ROOT_DIR ITEMS $ENV{Python2_ROOT_DIR})
    list(APPEND candidates "${root}/bin/python2.7" "${root}/python.exe")
  endforeach()

  cmake_path(CONVERT "$ENV{PATH}" TO_CMAKE_PATH_LIST folders)
  foreach(folder IN LISTS folders)
    list(APPEND candidates "${folder}/python2.7" "${folder}/python.exe")
  endforeach()

  execute_process(COMMAND pyenv root
    OUTPUT_VARIABLE pyenv_root OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  foreach(root IN LISTS pyenv_root ITEMS $ENV{PYENV_ROOT} "$ENV{HOME}/.pyenv")
    file(GLOB versions "${root}/versions/2.7*/bin/python2.7")
    list(SORT versions COMPARE NATURAL ORDER DESCENDING)
    list(APPEND candidates ${versions})
  endforeach()

  foreach(candidate IN LISTS candidates)
    execute_process(COMMAND "${candidate}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/probe_python.py"
      RESULT_VARIABLE status OUTPUT_VARIABLE found ERROR_QUIET)
    if(status EQUAL 0)
      foreach(variable Python2_ROOT_DIR Python2_INCLUDE_DIR Python2_LIBRARY)
        list(POP_FRONT found value)
        set(${variable} "${value}" PARENT_SCOPE)
      endforeach()
      return()
    endif()
  endforeach()

  message(FATAL_ERROR
    "No usable Python 2.7. Install CPython 2.7 with its headers and shared library (the package "
    "python2.7-dev, or `PYTHON_CONFIGURE_OPTS=--enable-shared pyenv install 2.7.18`), or set "
    "Python2_ROOT_DIR to the prefix of one.")
endfunction()

velmora_locate_python()
message(STATUS "Python 2.7: ${Python2_ROOT_DIR}")
