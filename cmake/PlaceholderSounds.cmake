# Placeholder sound clips: the build writes a short tone for every path of the
# sound path table (assets/sound/SoundPaths.json), and a short tune for each
# track of the music player's table (src/platform/QVManagerBGM.h), into the generated tree
# VELLMOOR_GENERATED_ASSETS_DIR, where the audio loader looks after assets/.
# No clip is committed. Included from the top CMakeLists.txt after src/.

add_executable(make_placeholder_sounds ${CMAKE_SOURCE_DIR}/tools/sound/make_placeholder_sounds.cpp)
target_link_libraries(make_placeholder_sounds PRIVATE engine)

set(_vellmoor_sound_table ${CMAKE_SOURCE_DIR}/assets/sound/SoundPaths.json)
set(_vellmoor_sound_stamp ${CMAKE_BINARY_DIR}/generated/placeholder_sounds.stamp)
add_custom_command(
  OUTPUT ${_vellmoor_sound_stamp}
  COMMAND make_placeholder_sounds ${_vellmoor_sound_table} ${VELLMOOR_GENERATED_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${_vellmoor_sound_stamp}
  DEPENDS make_placeholder_sounds ${_vellmoor_sound_table}
  COMMENT "Generating the placeholder sound clips"
  VERBATIM)
add_custom_target(placeholder_sounds ALL DEPENDS ${_vellmoor_sound_stamp})
