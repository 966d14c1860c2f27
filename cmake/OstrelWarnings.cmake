# Our own code builds with every warning on; our development and CI builds
# (scripts/build) make them errors, while a packager's build, with another
# compiler version, is not stopped by a new warning. Third-party headers are
# included as system headers and do not count.
option(OSTREL_WERROR "Treat warnings in our own code as errors" OFF)

function(ostrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(OSTREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 warns falsely about std::string's own copies at -O3 (GCC bug
  # 105329: "-Wrestrict" on a literal + std::string); later releases do not.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A tool that ships in "third party/" beside the program.
function(ostrel_third_party_tool target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${OSTREL_TOOL_DIR}")
  install(TARGETS ${target} RUNTIME DESTINATION "${OSTREL_PROGRAM_DIR}/third party")
endfunction()

# A program that ships beside the main executable.
function(ostrel_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${OSTREL_BIN_DIR}")
  install(TARGETS ${target} RUNTIME DESTINATION "${OSTREL_PROGRAM_DIR}")
endfunction()

# One library per subsystem: every .cpp of src/<name>/ (logic, no widgets)
# becomes ostrel_<name>; every .cpp of src/<name>/widgets/ becomes
# ostrel_<name>_widgets, which may use Qt Widgets.
function(ostrel_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS;WIDGET_DEPS" ${ARGN})
  file(GLOB _logic CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_logic)
    add_library(ostrel_${name} STATIC ${_logic})
  else()
    add_library(ostrel_${name} INTERFACE)
  endif()
  if(_logic)
    target_include_directories(ostrel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(ostrel_${name} PUBLIC ${ARG_DEPS})
    ostrel_warnings(ostrel_${name})
  else()
    target_include_directories(ostrel_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(ostrel_${name} INTERFACE ${ARG_DEPS})
  endif()
  file(GLOB _widgets CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/widgets/*.cpp)
  if(_widgets)
    add_library(ostrel_${name}_widgets STATIC ${_widgets})
    target_link_libraries(ostrel_${name}_widgets PUBLIC ostrel_${name} ${ARG_WIDGET_DEPS} Qt6::Widgets)
    ostrel_warnings(ostrel_${name}_widgets)
  endif()
endfunction()

# Fails the configuration when `target` links Qt Widgets, directly or through
# any of our own libraries it links.
function(ostrel_check_no_widgets target)
  set(_seen)
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _current)
    if(_current IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_current})
    if(_current STREQUAL "Qt6::Widgets")
      message(FATAL_ERROR "${target} must not depend on Qt Widgets (found through ${_seen})")
    endif()
    if(NOT TARGET ${_current} OR NOT _current MATCHES "^ostrel_")
      continue()
    endif()
    get_target_property(_type ${_current} TYPE)
    get_target_property(_links ${_current} INTERFACE_LINK_LIBRARIES)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_own ${_current} LINK_LIBRARIES)
      if(_own)
        list(APPEND _links ${_own})
      endif()
    endif()
    foreach(_link IN LISTS _links)
      if(_link AND NOT _link MATCHES "NOTFOUND$")
        list(APPEND _todo ${_link})
      endif()
    endforeach()
  endwhile()
endfunction()
