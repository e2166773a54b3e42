# Removes every file under SITE_DIR that is not in KEEP (paths relative to SITE_DIR), so the
# site holds exactly what the build writes: no archive of a language since dropped, no
# temporary file of an interrupted run. cmake -DSITE_DIR=<dir> -DKEEP=<a;b;...> -P PruneSite.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
foreach(file IN LISTS present)
  if(NOT file IN_LIST KEEP)
    message(STATUS "Removing stale ${file} from the voice site")
    file(REMOVE ${SITE_DIR}/${file})
  endif()
endforeach()
