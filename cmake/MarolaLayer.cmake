# One library per source folder, linked in layer order:
#   console <- input <- gas <- oil;  water on input;  multiphase on gas, oil
#   and water;  tables on those;  shell on top.
# marola_layer(<name> [CORE ... | CORE_FROM_FOLDER] [SOURCES ...] [DEPENDS <layer> ...])
# builds marola_<name> from the listed sources. A layer of correlations
# (gas, oil, water, multiphase) says CORE_FROM_FOLDER instead of a CORE
# list: its core is every .cpp of its folder that SOURCES does not name, so
# a new correlation's source joins the core (and its header the package)
# without an edit here; a screen file must be named under SOURCES, or the
# core's own link check refuses its calls into the console.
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
#
# The objects are compiled once, position-independent, for the static
# libraries and the shared ones. -fno-semantic-interposition keeps that from
# costing the program anything: a function defined in a layer is not
# expected to be replaced from outside it, so calls within it may be inlined
# as in a program built without position-independent code.

option(MAROLA_LAYER_CHECK "Link each layer on its own to refuse calls up a layer" ON)
set_property(GLOBAL PROPERTY MAROLA_CORE_OBJECTS "")
set_property(GLOBAL PROPERTY MAROLA_PUBLIC_HEADERS "")

function(marola_layer name)
  cmake_parse_arguments(L "CORE_FROM_FOLDER" "" "CORE;HEADERS;SOURCES;DEPENDS" ${ARGN})
  if(L_CORE_FROM_FOLDER)
    if(L_CORE)
      message(FATAL_ERROR "marola_layer(${name}): CORE_FROM_FOLDER and a CORE list")
    endif()
    file(GLOB L_CORE RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(REMOVE_ITEM L_CORE ${L_SOURCES})
    list(SORT L_CORE)
  endif()
  # The core's public headers: one beside each core source, and the
  # header-only ones named under HEADERS. The C++ package installs them.
  foreach(src IN LISTS L_CORE)
    string(REGEX REPLACE "\\.cpp$" ".hpp" header ${src})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      set_property(GLOBAL APPEND PROPERTY MAROLA_PUBLIC_HEADERS ${name}/${header})
    endif()
  endforeach()
  foreach(header IN LISTS L_HEADERS)
    set_property(GLOBAL APPEND PROPERTY MAROLA_PUBLIC_HEADERS ${name}/${header})
  endforeach()
  set(check OFF)
  if(MAROLA_LAYER_CHECK AND NOT MAROLA_SANITIZE)
    set(check ON)
  endif()

  # The pure core (an interface library when the layer has none).
  if(L_CORE)
    add_library(marola_${name}_core_objects OBJECT ${L_CORE})
    set_target_properties(marola_${name}_core_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(marola_${name}_core_objects PRIVATE -fno-semantic-interposition)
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
  target_compile_options(marola_${name}_objects PRIVATE -fno-semantic-interposition)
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
# layers), and the C++ package that installs it: the library, the cores'
# public headers under include/marola/, the umbrella header
# marola/marola.hpp and a CMake package, so that find_package(marola)
# gives the imported target marola::marola.
function(marola_engine)
  get_property(objects GLOBAL PROPERTY MAROLA_CORE_OBJECTS)
  get_property(headers GLOBAL PROPERTY MAROLA_PUBLIC_HEADERS)
  add_library(marola_engine STATIC ${objects})
  add_library(marola::marola ALIAS marola_engine)
  set_target_properties(marola_engine PROPERTIES POSITION_INDEPENDENT_CODE ON EXPORT_NAME marola OUTPUT_NAME marola)
  target_compile_features(marola_engine INTERFACE cxx_std_20)

  set(generated ${CMAKE_BINARY_DIR}/generated/include)
  set(umbrella "#pragma once\n\n// marola ${PROJECT_VERSION}: the correlations of reservoir fluid and rock\n")
  string(APPEND umbrella "// properties, their ranges, diagnostics and quantities, without screens.\n\n")
  foreach(header IN LISTS headers)
    string(APPEND umbrella "#include \"${header}\"\n")
  endforeach()
  string(APPEND umbrella "\nnamespace marola {\ninline constexpr const char* kVersion = \"${PROJECT_VERSION}\";\n}  // namespace marola\n")
  file(GENERATE OUTPUT ${generated}/marola/marola.hpp CONTENT "${umbrella}")
  target_include_directories(marola_engine PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
    $<BUILD_INTERFACE:${generated}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/marola>)

  foreach(header IN LISTS headers)
    get_filename_component(dir ${header} DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/src/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/marola/${dir})
  endforeach()
  install(FILES ${generated}/marola/marola.hpp DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/marola)
  install(TARGETS marola_engine EXPORT marolaTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/marola)
  install(EXPORT marolaTargets NAMESPACE marola:: DESTINATION ${package_dir})
  include(CMakePackageConfigHelpers)
  file(WRITE ${CMAKE_BINARY_DIR}/generated/marolaConfig.cmake
    "include(\${CMAKE_CURRENT_LIST_DIR}/marolaTargets.cmake)\n")
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/generated/marolaConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
  install(FILES ${CMAKE_BINARY_DIR}/generated/marolaConfig.cmake ${CMAKE_BINARY_DIR}/generated/marolaConfigVersion.cmake
    DESTINATION ${package_dir})
endfunction()
