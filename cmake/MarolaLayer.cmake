# One library per source folder, linked in layer order:
#   console <- input <- gas <- oil;  water on input;  multiphase on gas, oil
#   and water;  shell on top.
# marola_layer(<name> SOURCES ... [DEPENDS <layer> ...]) builds marola_<name>
# from the listed sources (no globbing: a file belongs to a layer because the
# layer's list names it).
#
# Each layer is also linked, on its own, into a shared library that may
# resolve symbols only from the layers it depends on (-Wl,--no-undefined).
# A call from a layer into one above it therefore fails to link.

option(MAROLA_LAYER_CHECK "Link each layer on its own to refuse calls up a layer" ON)

function(marola_layer name)
  cmake_parse_arguments(L "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT L_SOURCES)
    # A layer with no sources yet: its place in the order only.
    add_library(marola_${name} INTERFACE)
    target_include_directories(marola_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    foreach(dep IN LISTS L_DEPENDS)
      target_link_libraries(marola_${name} INTERFACE marola_${dep})
    endforeach()
    if(MAROLA_LAYER_CHECK AND NOT MAROLA_SANITIZE)
      add_library(marola_${name}_layer_check INTERFACE)
      foreach(dep IN LISTS L_DEPENDS)
        target_link_libraries(marola_${name}_layer_check INTERFACE marola_${dep}_layer_check)
      endforeach()
    endif()
    return()
  endif()
  add_library(marola_${name}_objects OBJECT ${L_SOURCES})
  set_target_properties(marola_${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(marola_${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(marola_${name}_objects PRIVATE marola_warnings)

  add_library(marola_${name} STATIC $<TARGET_OBJECTS:marola_${name}_objects>)
  target_include_directories(marola_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(dep IN LISTS L_DEPENDS)
    target_link_libraries(marola_${name} PUBLIC marola_${dep})
    target_link_libraries(marola_${name}_objects PRIVATE marola_${dep})
  endforeach()

  if(MAROLA_LAYER_CHECK AND NOT MAROLA_SANITIZE)
    add_library(marola_${name}_layer_check SHARED $<TARGET_OBJECTS:marola_${name}_objects>)
    target_link_options(marola_${name}_layer_check PRIVATE -Wl,--no-undefined)
    foreach(dep IN LISTS L_DEPENDS)
      target_link_libraries(marola_${name}_layer_check PUBLIC marola_${dep}_layer_check)
    endforeach()
  endif()
endfunction()
