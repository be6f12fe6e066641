# Small process-wide helpers: event helpers and style extensions, gestures, MIME type chooser and
# pixmap region selector.
include(${CMAKE_CURRENT_LIST_DIR}/helpers.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/gestures.cmake OPTIONAL)
