# The layers of the program, each a static library, and what each layer's
# sources may include.
#
# Every include names a folder of src/ ("platform/FlexGrid.h"), so src/ itself
# is on no include path: each layer has an include root of its own, a folder
# of symbolic links in the build tree that shows its part of src/ under the
# usual path. A layer's sources see their own root and, through its links,
# the roots of the layers beneath it, nothing above: an upward include does
# not compile. The computation layers see Qt Core alone, not the rest of Qt.
set(DLT_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# Links src/<folder> as <root>/<folder> for every folder the patterns match.
function(dlt_root root)
  foreach(pattern ${ARGN})
    file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS
         RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/${pattern})
    foreach(folder ${folders})
      if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${folder})
        dlt_link(${CMAKE_SOURCE_DIR}/src/${folder} ${DLT_ROOTS}/${root}/${folder})
      endif()
    endforeach()
  endforeach()
  file(MAKE_DIRECTORY ${DLT_ROOTS}/${root})
endfunction()

function(dlt_link target link)
  if(NOT IS_SYMLINK ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${target} ${link} SYMBOLIC)
  endif()
endfunction()

# Qt Core without the other Qt modules' headers: Qt's own targets put the
# folder of every module on the path, so <QtGui/QColor> would be found.
get_target_property(qt_core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
list(FILTER qt_core_dirs INCLUDE REGEX "/QtCore$")
get_target_property(qt_platform_dirs Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
list(FILTER qt_platform_dirs INCLUDE REGEX "/mkspecs/")
dlt_link(${qt_core_dirs} ${DLT_ROOTS}/qt-core/QtCore)
add_library(dlt_qt_core INTERFACE)
target_include_directories(dlt_qt_core SYSTEM INTERFACE
  ${DLT_ROOTS}/qt-core ${qt_core_dirs} ${qt_platform_dirs})
target_compile_definitions(dlt_qt_core INTERFACE
  $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_DEFINITIONS>)
target_compile_options(dlt_qt_core INTERFACE $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_OPTIONS>)
target_compile_features(dlt_qt_core INTERFACE cxx_std_17)
target_link_libraries(dlt_qt_core INTERFACE $<LINK_ONLY:Qt6::Core> Threads::Threads)

# Each layer compiles its sources in batches, several .cpp files to one
# compiler run: most of a file's compile time is the Qt headers, which a
# batch parses once. Files of one batch share a translation unit, so two of
# them must not define the same name at file scope (anonymous namespace,
# static, using-directive, macro). A file that cannot share one is marked
# with the source property SKIP_UNITY_BUILD_INCLUSION; -DDLT_UNITY_BUILD=OFF
# compiles every file alone.
option(DLT_UNITY_BUILD "Compile each layer's sources in batches" ON)
set(DLT_UNITY_BATCH 8 CACHE STRING "Source files per batch of a layer")

# One object library per layer, gathered into libraries at the end of
# src/CMakeLists.txt. Sources are globbed so that adding a window
# or an engine file needs no edit here.
#
#   dlt_layer(<name> SOURCES <globs relative to src/>... [EXCLUDE <regex>]
#             ROOT <folder globs relative to src/>... LINKS <targets>...)
#
# ROOT names the folders the layer adds to what its LINKS show.
function(dlt_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXCLUDE" "SOURCES;ROOT;LINKS")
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
  dlt_root(${name} ${layer_ROOT})
  if(sources)
    add_library(${name} OBJECT ${sources} ${headers})
    # Built once for the program (static) and the tests (shared): Qt's
    # -fPIC, which every layer gets through Qt Core, serves both.
    target_include_directories(${name} PUBLIC ${DLT_ROOTS}/${name})
    target_link_libraries(${name} PUBLIC ${layer_LINKS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    if(DLT_UNITY_BUILD)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON
                            UNITY_BUILD_BATCH_SIZE ${DLT_UNITY_BATCH})
      # A file's own classes may hold types of its anonymous namespace; GCC
      # takes a file included into a batch for a header and warns of that.
      target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    # A reconfigure (which a header added to the folder causes) must rerun
    # moc, or an incremental build never generates the new header's code.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  else()
    # A layer without sources yet still passes its dependencies on.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${DLT_ROOTS}/${name})
    target_link_libraries(${name} INTERFACE ${layer_LINKS})
  endif()
endfunction()
