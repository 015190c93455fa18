# One static library per folder of src/. A folder's sources are globbed, so a
# new file needs no CMake edit. The game libraries call each other freely and
# are linked as one rescanned group (src/CMakeLists.txt).

set(VELLMOOR_GAME_FOLDERS core catalogue characters enemies chapters run lobby shop server platform text)

function(vellmoor_folder_sources folder out)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp
    ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

function(vellmoor_has_cpp folder out)
  file(GLOB_RECURSE _cpp CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(_cpp)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()
