# The host is built in layers, each a library that sees its own headers and those of the layers below it,
# never those above (host/CMakeLists.txt sets them up lowest first). Each layer's headers are reached
# through an include root of the build tree that holds that layer's folder and nothing else,
#     build/host_include/<layer>/<layer>  ->  host/<layer>
# so an include names its layer ("sim/simulation.h"), and a library finds exactly the roots it was given:
# its own, and those its lower layers bring along when it links them. An include against the grain finds
# no file, and the build stops there.
#
#   host_layer(LAYER [SOURCE...])
#
# in host/<LAYER>/CMakeLists.txt makes the library host_<LAYER> from the sources of that folder; a layer of
# headers alone is an interface library. Its lower layers are linked PUBLIC, so that whoever links a layer
# sees everything below it as well.

set(HOST_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/host_include)

# host_include_root(ROOT PATH): the include root ROOT of the build tree, holding PATH (a folder or one
# header) under its own name.
function(host_include_root root path)
    get_filename_component(leaf ${path} NAME)
    file(MAKE_DIRECTORY ${HOST_INCLUDE_ROOTS}/${root})
    file(CREATE_LINK ${path} ${HOST_INCLUDE_ROOTS}/${root}/${leaf} SYMBOLIC)
endfunction()

function(host_layer layer)
    host_include_root(${layer} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT CMAKE_CURRENT_SOURCE_DIR STREQUAL ${PROJECT_SOURCE_DIR}/host/${layer})
        message(FATAL_ERROR "host_layer(${layer}) belongs in host/${layer}/CMakeLists.txt")
    endif()
    if(ARGN)
        add_library(host_${layer} STATIC ${ARGN})
        target_include_directories(host_${layer} PUBLIC ${HOST_INCLUDE_ROOTS}/${layer})
        target_compile_options(host_${layer} PRIVATE -Wall -Wextra)
    else()
        add_library(host_${layer} INTERFACE)
        target_include_directories(host_${layer} INTERFACE ${HOST_INCLUDE_ROOTS}/${layer})
    endif()
    set_property(GLOBAL APPEND PROPERTY HOST_LAYERS ${layer})
endfunction()

# host_layer_tests(): for every layer, a test that its headers are found with its own include paths and
# that a header of every layer above it is not (cmake/host_layer_check.cmake).
function(host_layer_tests)
    get_property(layers GLOBAL PROPERTY HOST_LAYERS)
    set(above ${layers})
    foreach(layer ${layers})
        list(REMOVE_AT above 0)
        get_target_property(type host_${layer} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
            set(usage INTERFACE_)
        else()
            set(usage "")
        endif()
        string(REPLACE ";" "|" above_arg "${above}")
        string(REPLACE ";" "|" implicit_arg "${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES}")
        add_test(NAME host_layer.${layer}
            COMMAND ${CMAKE_COMMAND}
                -DCXX=${CMAKE_CXX_COMPILER}
                "-DINCLUDES=$<JOIN:$<TARGET_PROPERTY:host_${layer},${usage}INCLUDE_DIRECTORIES>,|>"
                "-DIMPLICIT=${implicit_arg}"
                "-DDEFINITIONS=$<JOIN:$<TARGET_PROPERTY:host_${layer},${usage}COMPILE_DEFINITIONS>,|>"
                -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DLAYER=${layer}
                "-DABOVE=${above_arg}"
                -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/host_layer_check
                -P ${PROJECT_SOURCE_DIR}/cmake/host_layer_check.cmake)
        set_tests_properties(host_layer.${layer} PROPERTIES LABELS "quick;unit")
    endforeach()
endfunction()
