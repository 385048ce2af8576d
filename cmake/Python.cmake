# Provides Python2::Python. It is an imported target, so its headers count as system headers, which
# they must: they use `register`.
include("${CMAKE_CURRENT_LIST_DIR}/LocatePython.cmake")
if(WIN32 AND NOT CMAKE_HOST_WIN32)
  include("${CMAKE_CURRENT_LIST_DIR}/windows/CrossPython.cmake")
else()
  find_package(Python2 2.7 REQUIRED COMPONENTS Development.Embed)
endif()
