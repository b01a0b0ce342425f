# Fails when BINARY needs a GUI library of Qt (Gui, Widgets, and what pulls them in), directly
# or through the libraries it loads.
#   cmake -DBINARY=path/to/zelwifi-cli -P NoGuiCheck.cmake
execute_process(COMMAND ldd ${BINARY} OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "ldd ${BINARY} failed")
endif()
foreach(gui Qt6Gui Qt6Widgets Qt6OpenGL Qt6PrintSupport Qt6WebEngine)
    if(libraries MATCHES "lib${gui}[.]so")
        message(FATAL_ERROR "${BINARY} links lib${gui}: the command line must run without a display")
    endif()
endforeach()
