# The tests and the benchmarks each need a library the program does not.
# Asked for with -DOPTION=ON, a part is built, and a missing library stops
# the configure step where the part looks for it: never zero tests. Not
# asked, it is built where its library is found, and left out where not,
# with a word saying why.

# build_where_found(OPTION WHAT LIBRARY PACKAGE NAME | <if() condition>)
function(build_where_found option what library)
  if(DEFINED CACHE{${option}})
    return()
  endif()
  if(ARGV3 STREQUAL "PACKAGE")
    find_package(${ARGV4} QUIET)
    set(found ${${ARGV4}_FOUND})
  elseif(${ARGN})
    set(found ON)
  else()
    set(found OFF)
  endif()
  if(NOT found)
    message(STATUS "Leaving out ${what}: ${library} is not installed "
                   "(-D${option}=ON asks for them)")
  endif()
  set(${option} ${found} CACHE BOOL "Build ${what} (needs ${library})")
endfunction()
