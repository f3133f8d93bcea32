# GoogleTest from Debian's googletest source package, built with whichever compiler this preset uses
# (the host compiler for the native tests, mingw-w64 for the tests that run under Wine). Elsewhere,
# point VARNOKE_GTEST_SOURCE at a GoogleTest source tree, or build without the tests.
set(VARNOKE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
option(VARNOKE_TESTS "Build the tests" ON)
if(VARNOKE_TESTS AND NOT EXISTS ${VARNOKE_GTEST_SOURCE}/CMakeLists.txt)
  message(WARNING "GoogleTest sources not found in ${VARNOKE_GTEST_SOURCE}: building without the tests")
  set(VARNOKE_TESTS OFF)
endif()
if(VARNOKE_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  # With MSVC, GoogleTest links the same static C++ runtime as the program. Its own CMake files
  # ask for CMake 3.5, which would ignore CMAKE_MSVC_RUNTIME_LIBRARY.
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(CMAKE_POLICY_DEFAULT_CMP0091 NEW)
  if(WIN32)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  add_subdirectory(${VARNOKE_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
