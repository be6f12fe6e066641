# Message box engine, functions, persistence and message dialog.
list(APPEND TANDRIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uxdialogbuttonshelper.h
    ${CMAKE_CURRENT_LIST_DIR}/uxmessageboxengine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxmessageboxfunctions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxmessageboxinterfaces.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxmessageboxinternal.h
    ${CMAKE_CURRENT_LIST_DIR}/uxmessageboxnotifydummy.h
    ${CMAKE_CURRENT_LIST_DIR}/uxmessageboxsettingsstorage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uxmessageboxsettingsstorage.h
    ${CMAKE_CURRENT_LIST_DIR}/uxmessagedialog.cpp)
list(APPEND TANDRIL_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/include/uxmessagebox.h
    ${PROJECT_SOURCE_DIR}/include/uxmessageboxdontaskagaininterface.h
    ${PROJECT_SOURCE_DIR}/include/uxmessageboxnotifyinterface.h
    ${PROJECT_SOURCE_DIR}/include/uxmessagedialog.h)
