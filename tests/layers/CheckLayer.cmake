cmake_minimum_required(VERSION 3.25)

# Run by CTest as a script: compiles one include at a time with the include
# roots a layer's own sources get, and checks that what lies beneath the layer
# is found and what lies above it (or beside it) is not.
#
#   -DCOMPILER=<c++> -DFLAGS=<response file> -DSOURCE_DIR=<src/>
#   -DWORK=<folder> "-DSEEN=<include>;..." "-DUNSEEN=<include>;..."
foreach(include ${SEEN} ${UNSEEN})
  # A header that is no longer there would pass as unseen: the list is stale.
  if(include MATCHES "^\"(.*)\"$" AND NOT EXISTS ${SOURCE_DIR}/${CMAKE_MATCH_1})
    message(FATAL_ERROR "src/${CMAKE_MATCH_1} does not exist: update the layer checks")
  endif()
endforeach()

set(failures)
# What the layer sees compiles together, in one go.
set(text)
foreach(include ${SEEN})
  string(APPEND text "#include ${include}\n")
endforeach()
file(WRITE ${WORK}/seen.cpp "${text}")
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only @${FLAGS} ${WORK}/seen.cpp
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  list(APPEND failures "What lies beneath the layer should compile here:\n${text}${out}")
endif()
# What it does not see stops the compiler at the include, each on its own.
set(n 0)
foreach(include ${UNSEEN})
  math(EXPR n "${n} + 1")
  set(source ${WORK}/unseen${n}.cpp)
  file(WRITE ${source} "#include ${include}\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only @${FLAGS} ${source}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(result EQUAL 0)
    list(APPEND failures "${include} compiles here: it is not beneath this layer")
  elseif(NOT out MATCHES "No such file|file not found")
    list(APPEND failures "${include} fails for another reason than not being found:\n${out}")
  endif()
endforeach()
if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH SEEN seen)
message(STATUS "${seen} includes seen, ${n} unseen")
