# One static library per layer. Sources are globbed so that adding a window
# or an engine file needs no edit here.
#
#   dlt_layer(<name> SOURCES <globs relative to src/>... [EXCLUDE <regex>] LINKS <targets>...)
function(dlt_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXCLUDE" "SOURCES;LINKS")
  set(sources)
  set(headers)
  foreach(pattern ${layer_SOURCES})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}.cpp)
    file(GLOB found_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}.h)
    list(APPEND sources ${found})
    list(APPEND headers ${found_headers})
  endforeach()
  if(layer_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${layer_EXCLUDE}")
    list(FILTER headers EXCLUDE REGEX "${layer_EXCLUDE}")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${layer_LINKS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    # A reconfigure (which a header added to the folder causes) must rerun
    # moc, or an incremental build never generates the new header's code.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  else()
    # A layer without sources yet still passes its dependencies on.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${layer_LINKS})
  endif()
endfunction()
