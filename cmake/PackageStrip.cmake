# Run by CPack on the staged files before it packs them (CPACK_PRE_BUILD_SCRIPTS): takes out of
# the programs and modules the sections that only name the compiler (.comment, .note), as
# Debian's own package builds do after stripping.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK ${file})
        continue()
    endif()
    file(READ ${file} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND ${CPACK_ZEL_STRIP} --remove-section=.comment --remove-section=.note
            ${file} RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "cannot strip ${file}")
        endif()
    endif()
endforeach()
