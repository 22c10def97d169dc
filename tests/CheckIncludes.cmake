# Fails when a file of a library includes one of a library above it. The
# libraries, lowest first: temperature (no Qt), tables, platform, app; each
# may include itself and those below it, by library path ("tables/X.h").
#
#   cmake -DSOURCE_DIR=<checkout> -P tests/CheckIncludes.cmake

set(order temperature tables platform app)
set(faults "")
set(below "")
foreach(library IN LISTS order)
    set(allowed ${below} ${library})
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
        ${SOURCE_DIR}/${library}/*.h ${SOURCE_DIR}/${library}/*.cpp ${SOURCE_DIR}/${library}/*.h.in)
    foreach(file IN LISTS files)
        file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            if(line MATCHES "\"([^\"]+)\"")
                set(included ${CMAKE_MATCH_1})
                if(NOT included MATCHES "^([^/]+)/")
                    list(APPEND faults "${file}: \"${included}\" is not named by its library's path")
                    continue()
                endif()
                list(FIND allowed ${CMAKE_MATCH_1} at)
                if(at EQUAL -1)
                    list(APPEND faults "${file}: includes \"${included}\" from above ${library}/")
                endif()
            elseif(library STREQUAL "temperature" AND line MATCHES "<(Qt?[A-Z][^>]*)>")
                list(APPEND faults "${file}: includes Qt's <${CMAKE_MATCH_1}>")
            endif()
        endforeach()
    endforeach()
    list(APPEND below ${library})
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "Includes against the order temperature, tables, platform, app:\n${text}")
endif()
list(LENGTH order count)
message(STATUS "Includes follow the order of the ${count} libraries")
