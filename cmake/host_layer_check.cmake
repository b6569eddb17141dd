# One host layer against the layers above it, with the include paths its library is built with:
#   - every header of the layer is found, and so is everything it includes;
#   - a header of each layer above it is not found;
#   - no source of the layer reaches past its folder with "../".
# Run by ctest (cmake/host_layers.cmake):
#   cmake -DCXX=... -DINCLUDES=a|b -DIMPLICIT=c|d -DDEFINITIONS=x|y -DSOURCE_DIR=... -DLAYER=sim
#         -DABOVE=panel|run|... -DWORK_DIR=... -P host_layer_check.cmake

string(REPLACE "|" ";" includes "${INCLUDES}")
# The compiler's own folders (/usr/include) stay where it searches them, after the others.
string(REPLACE "|" ";" implicit "${IMPLICIT}")
list(REMOVE_DUPLICATES includes)
if(implicit)
    list(REMOVE_ITEM includes ${implicit})
endif()
string(REPLACE "|" ";" definitions "${DEFINITIONS}")
string(REPLACE "|" ";" above "${ABOVE}")
set(flags -std=c++20 -E)
foreach(dir ${includes})
    list(APPEND flags -I${dir})
endforeach()
foreach(definition ${definitions})
    list(APPEND flags -D${definition})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")

# Preprocesses a source that includes HEADER; RESULT is the compiler's status, MESSAGE what it said.
function(preprocess header result message)
    set(probe ${WORK_DIR}/${LAYER}_probe.cpp)
    file(WRITE ${probe} "#include \"${header}\"\n")
    execute_process(COMMAND ${CXX} ${flags} ${probe} -o ${WORK_DIR}/${LAYER}_probe.i
        RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET)
    set(${result} ${status} PARENT_SCOPE)
    set(${message} "${said}" PARENT_SCOPE)
endfunction()

file(GLOB own RELATIVE ${SOURCE_DIR}/host ${SOURCE_DIR}/host/${LAYER}/*.h)
if(NOT own)
    list(APPEND failures "host/${LAYER} has no header")
endif()
foreach(header ${own})
    preprocess(${header} status said)
    if(NOT status EQUAL 0)
        list(APPEND failures "${header} is not found, or includes what host_${LAYER} cannot see:\n${said}")
    endif()
endforeach()

foreach(upper ${above})
    file(GLOB headers RELATIVE ${SOURCE_DIR}/host ${SOURCE_DIR}/host/${upper}/*.h)
    if(NOT headers)
        list(APPEND failures "host/${upper} has no header to try")
        continue()
    endif()
    list(GET headers 0 header)
    preprocess(${header} status said)
    if(status EQUAL 0)
        list(APPEND failures "host_${LAYER} finds ${header}, of the ${upper} layer above it")
    elseif(NOT said MATCHES "${header}: No such file or directory"   # g++
           AND NOT said MATCHES "'${header}' file not found")         # clang
        list(APPEND failures "${header} failed for another reason than not being found:\n${said}")
    endif()
endforeach()

file(GLOB sources ${SOURCE_DIR}/host/${LAYER}/*.h ${SOURCE_DIR}/host/${LAYER}/*.cpp)
foreach(source ${sources})
    file(STRINGS ${source} outward REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
    if(outward)
        list(APPEND failures "${source} reaches past its folder: ${outward}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
list(LENGTH own seen)
list(LENGTH above refused)
message(STATUS "host_${LAYER}: ${seen} headers of its own found, ${refused} layers above refused")
