# Run by `cmake --install` once the desktop entry and the type are in place.

# The entry starts the program by its whole path: a prefix such as ~/.local is on the search path only from
# the next login, if at all, and the desktop passes over an entry whose program it cannot find.
set(entry "$ENV{DESTDIR}${quillonDataFolder}/applications/${quillonEntry}")
file(READ ${entry} text)
string(REGEX REPLACE "\nExec=[^ \n]+" "\nExec=\"${quillonProgram}\"" text "${text}")
file(WRITE ${entry} "${text}")

# The desktop reads the entries and types through caches, of which type a file is and of which entries open a
# type: a file manager offers Quillon for a KDW file only once each cache knows of it. A package's own scripts
# update them on the target system, so nothing is run while one is staged (DESTDIR). Without a tool, the files
# are installed all the same.
function(quillon_update_cache tool folder)
    find_program(program ${tool} NO_CACHE)
    if(NOT program)
        return()
    endif()
    message(STATUS "Updating: ${folder}")
    execute_process(COMMAND ${program} ${folder} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE complaint)
    if(NOT result EQUAL 0)
        message(WARNING "${tool} could not update ${folder}: ${complaint}")
    endif()
endfunction()

if(NOT DEFINED ENV{DESTDIR})
    quillon_update_cache(update-mime-database ${quillonDataFolder}/mime)
    quillon_update_cache(update-desktop-database ${quillonDataFolder}/applications)
endif()
