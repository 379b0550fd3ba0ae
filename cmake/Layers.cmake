# gq_headers(TARGET [PRIVATE] FOLDER...): the headers of src/FOLDER (that folder alone, not the
# folders in it) are included as "FOLDER/Name.h" by the target and by what links it, and by
# nothing else. No target has all of src on its include path: each sees the folders of the
# libraries it links, so an include of a layer it may not use fails to build. The headers are
# linked into a folder of the target's own in the build tree, made anew at each configure.
function(gq_headers target)
  set(scope PUBLIC)
  set(folders ${ARGN})
  if(folders AND "${ARGV1}" STREQUAL "PRIVATE")
    set(scope PRIVATE)
    list(REMOVE_AT folders 0)
  endif()
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${folders})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
endfunction()
