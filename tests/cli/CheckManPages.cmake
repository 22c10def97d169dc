# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an option the program's --help prints is missing from one of its
# manual pages, written there as roff writes it (\-\-find, \fB\-\-si\fR).
#
#   cmake -DPROGRAM=<velmora> "-DPAGES=<page>;<page>" -P CheckManPages.cmake
#   cmake ... -DDROP=--convert -P ...     must fail: the option struck from the pages

execute_process(COMMAND ${PROGRAM} --help
    OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help exited with ${status}")
endif()

# An option starts a word of the help, or follows "[" or "|" (--find|--list);
# a negative number (-40) or a hyphenated word is none.
string(REGEX MATCHALL "(^|[ \n[|])--?[a-z][a-z-]*" matches "${help}")
set(options)
foreach(match IN LISTS matches)
    string(REGEX REPLACE "^[ \n[|]" "" option "${match}")
    list(APPEND options ${option})
endforeach()
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
# --find, --list, --si, --tsv, --convert, --help and --version at least: fewer
# means the help's layout changed and this check no longer reads it.
if(count LESS 7)
    message(FATAL_ERROR "found only ${count} options in --help: ${options}")
endif()

set(missing)
foreach(page IN LISTS PAGES)
    file(READ ${page} text)
    string(REPLACE "\\-" "-" text "${text}")
    string(REGEX REPLACE "\\\\f[BIRP]" "" text "${text}")
    if(DROP)
        string(REPLACE "${DROP}" "" text "${text}")
    endif()
    foreach(option IN LISTS options)
        if(NOT text MATCHES "(^|[^-a-zA-Z])${option}([^-a-zA-Z]|$)")
            list(APPEND missing "${page}: ${option}")
        endif()
    endforeach()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "options of --help missing from a manual page:\n  ${missing}")
endif()
list(JOIN options " " options)
message(STATUS "both pages name ${options}")
