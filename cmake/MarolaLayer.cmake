# One library per source folder, linked in layer order:
#   console <- input <- gas <- oil;  water on input;  multiphase on gas, oil
#   and water;  tables on those;  shell on top.
# marola_layer(<name> [CORE ...] [SOURCES ...] [DEPENDS <layer> ...])
# builds marola_<name> from the listed sources (no globbing: a file belongs
# to a layer because the layer's list names it).
#
# CORE sources are the layer's pure part: the correlations, their steps,
# ranges and quantities, with no session, console or screen. They form
# marola_<name>_core, which links only the cores below it; the cores of all
# layers together are the engine library (marola_engine) that the table
# command, the C++ package and the Python module use. SOURCES are the rest
# of the layer (its screens), on top of its own core.
#
# Each part is also linked, on its own, into a shared library that may
# resolve symbols only from the parts it depends on (-Wl,--no-undefined):
# a call from a layer into one above it, or from a core into a screen,
# therefore fails to link.

option(MAROLA_LAYER_CHECK "Link each layer on its own to refuse calls up a layer" ON)
set_property(GLOBAL PROPERTY MAROLA_CORE_OBJECTS "")

function(marola_layer name)
  cmake_parse_arguments(L "" "" "CORE;SOURCES;DEPENDS" ${ARGN})
  set(check OFF)
  if(MAROLA_LAYER_CHECK AND NOT MAROLA_SANITIZE)
    set(check ON)
  endif()

  # The pure core (an interface library when the layer has none).
  if(L_CORE)
    add_library(marola_${name}_core_objects OBJECT ${L_CORE})
    set_target_properties(marola_${name}_core_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(marola_${name}_core_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(marola_${name}_core_objects PRIVATE marola_warnings)
    add_library(marola_${name}_core STATIC $<TARGET_OBJECTS:marola_${name}_core_objects>)
    target_include_directories(marola_${name}_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
    set_property(GLOBAL APPEND PROPERTY MAROLA_CORE_OBJECTS $<TARGET_OBJECTS:marola_${name}_core_objects>)
    if(check)
      add_library(marola_${name}_core_layer_check SHARED $<TARGET_OBJECTS:marola_${name}_core_objects>)
      target_link_options(marola_${name}_core_layer_check PRIVATE -Wl,--no-undefined)
    endif()
  else()
    add_library(marola_${name}_core INTERFACE)
    target_include_directories(marola_${name}_core INTERFACE ${PROJECT_SOURCE_DIR}/src)
    if(check)
      add_library(marola_${name}_core_layer_check INTERFACE)
    endif()
  endif()
  foreach(dep IN LISTS L_DEPENDS)
    if(L_CORE)
      target_link_libraries(marola_${name}_core PUBLIC marola_${dep}_core)
      target_link_libraries(marola_${name}_core_objects PRIVATE marola_${dep}_core)
      if(check)
        target_link_libraries(marola_${name}_core_layer_check PUBLIC marola_${dep}_core_layer_check)
      endif()
    else()
      target_link_libraries(marola_${name}_core INTERFACE marola_${dep}_core)
      if(check)
        target_link_libraries(marola_${name}_core_layer_check INTERFACE marola_${dep}_core_layer_check)
      endif()
    endif()
  endforeach()

  # The whole layer: its screens on its core and the layers below.
  if(NOT L_SOURCES)
    add_library(marola_${name} INTERFACE)
    target_link_libraries(marola_${name} INTERFACE marola_${name}_core)
    foreach(dep IN LISTS L_DEPENDS)
      target_link_libraries(marola_${name} INTERFACE marola_${dep})
    endforeach()
    if(check)
      add_library(marola_${name}_layer_check INTERFACE)
      target_link_libraries(marola_${name}_layer_check INTERFACE marola_${name}_core_layer_check)
      foreach(dep IN LISTS L_DEPENDS)
        target_link_libraries(marola_${name}_layer_check INTERFACE marola_${dep}_layer_check)
      endforeach()
    endif()
    return()
  endif()
  add_library(marola_${name}_objects OBJECT ${L_SOURCES})
  set_target_properties(marola_${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(marola_${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(marola_${name}_objects PRIVATE marola_warnings marola_${name}_core)

  add_library(marola_${name} STATIC $<TARGET_OBJECTS:marola_${name}_objects>)
  target_include_directories(marola_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(marola_${name} PUBLIC marola_${name}_core)
  foreach(dep IN LISTS L_DEPENDS)
    target_link_libraries(marola_${name} PUBLIC marola_${dep})
    target_link_libraries(marola_${name}_objects PRIVATE marola_${dep})
  endforeach()

  if(check)
    add_library(marola_${name}_layer_check SHARED $<TARGET_OBJECTS:marola_${name}_objects>)
    target_link_options(marola_${name}_layer_check PRIVATE -Wl,--no-undefined)
    target_link_libraries(marola_${name}_layer_check PUBLIC marola_${name}_core_layer_check)
    foreach(dep IN LISTS L_DEPENDS)
      target_link_libraries(marola_${name}_layer_check PUBLIC marola_${dep}_layer_check)
    endforeach()
  endif()
endfunction()

# The engine: every layer's core in one static library (call after the
# layers).
function(marola_engine)
  get_property(objects GLOBAL PROPERTY MAROLA_CORE_OBJECTS)
  add_library(marola_engine STATIC ${objects})
  set_target_properties(marola_engine PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(marola_engine PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>)
endfunction()
