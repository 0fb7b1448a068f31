# The engine's include root holds nothing but a link to engine/, so that engine code cannot reach the
# game's headers by name; the game adds the source root for itself.
set(CAVEBOUND_ENGINE_INCLUDE "${CMAKE_BINARY_DIR}/engine-include")
file(MAKE_DIRECTORY "${CAVEBOUND_ENGINE_INCLUDE}")
if(NOT IS_SYMLINK "${CAVEBOUND_ENGINE_INCLUDE}/engine")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/engine" "${CAVEBOUND_ENGINE_INCLUDE}/engine" SYMBOLIC)
endif()

# The build stops before the engine compiles when an engine file includes a game header, even by a
# relative path the include root does not stop.
file(GLOB_RECURSE CAVEBOUND_ENGINE_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/*.h" "${CMAKE_SOURCE_DIR}/engine/*.cpp")
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/engine-boundary.stamp"
  COMMAND ${CMAKE_COMMAND} -DENGINE_DIR=${CMAKE_SOURCE_DIR}/engine -DGAME_DIR=${CMAKE_SOURCE_DIR}/game
          -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckEngineBoundary.cmake
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/engine-boundary.stamp"
  DEPENDS ${CAVEBOUND_ENGINE_FILES} "${CMAKE_SOURCE_DIR}/cmake/CheckEngineBoundary.cmake"
  COMMENT "Checking that the engine includes nothing of the game"
  VERBATIM)
add_custom_target(engine_boundary DEPENDS "${CMAKE_BINARY_DIR}/engine-boundary.stamp")

# Include roots and the boundary check of an engine library.
function(engine_target_setup target scope)
  target_include_directories(${target} ${scope} "${CAVEBOUND_ENGINE_INCLUDE}")
  add_dependencies(${target} engine_boundary)
endfunction()

# One static library per engine folder, so a module builds and tests on its own.
# engine_module(<folder> [DEPS targets...])
function(engine_module folder)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  set(target engine_${folder})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    engine_target_setup(${target} PUBLIC)
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    engine_target_setup(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
endfunction()

# A test executable for every folder below tests/<layer>/ that holds sources.
# cavebound_tests(<layer> <link targets>)
function(cavebound_tests layer link)
  file(GLOB dirs LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*")
  foreach(dir ${dirs})
    if(IS_DIRECTORY ${dir})
      get_filename_component(name ${dir} NAME)
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
      if(sources)
        set(target test_${layer}_${name})
        add_executable(${target} ${sources})
        target_link_libraries(${target} PRIVATE ${link} cavebound_testsupport GTest::gtest GTest::gmock)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
          PROPERTIES ENVIRONMENT "CAVEBOUND_ASSETS_DIR=${CAVEBOUND_ASSETS_DIR}")
      endif()
    endif()
  endforeach()
endfunction()
