# Generated headers (atlas layout constants) and the stand-in asset folder. The generator is
# added by tools/; until it exists these targets are empty.
add_custom_target(vorlu_generated_headers)
add_custom_target(vorlu_assets)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tools/CMakeLists.txt)
  add_subdirectory(tools)
endif()
