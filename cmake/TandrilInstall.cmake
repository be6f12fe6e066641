# Installation: the shared library, lower-case public headers plus CamelCase forwarding headers,
# the generated export header, a CMake package (Tandril6::Tandril) and a pkg-config file.
include(CMakePackageConfigHelpers)

set(TANDRIL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/Tandril6)
set(TANDRIL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tandril6)

install(TARGETS Tandril EXPORT Tandril6Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    INCLUDES DESTINATION ${TANDRIL_INSTALL_INCLUDEDIR})

install(FILES ${TANDRIL_PUBLIC_HEADERS} ${PROJECT_BINARY_DIR}/include/tandril_export.h
    DESTINATION ${TANDRIL_INSTALL_INCLUDEDIR})

# One forwarding header per public name: uxguiitem.h declares UxGuiItem, so <UxGuiItem> works.
set(forwarding_dir ${PROJECT_BINARY_DIR}/forwarding)
set(TANDRIL_FORWARDING_HEADERS)
foreach(header IN LISTS TANDRIL_PUBLIC_HEADERS)
    get_filename_component(base ${header} NAME)
    file(STRINGS ${header} names REGEX "^(class|namespace) TANDRIL_EXPORT Ux[A-Za-z0-9]+|^namespace Ux[A-Za-z0-9]+$")
    foreach(line IN LISTS names)
        string(REGEX REPLACE "^(class|namespace) (TANDRIL_EXPORT )?(Ux[A-Za-z0-9]+).*" "\\3" name "${line}")
        file(WRITE ${forwarding_dir}/${name}.tmp "#include \"${base}\"\n")
        file(COPY_FILE ${forwarding_dir}/${name}.tmp ${forwarding_dir}/${name} ONLY_IF_DIFFERENT)
        list(APPEND TANDRIL_FORWARDING_HEADERS ${forwarding_dir}/${name})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES TANDRIL_FORWARDING_HEADERS)
set(TANDRIL_FORWARDING_HEADERS ${TANDRIL_FORWARDING_HEADERS} PARENT_SCOPE)
install(FILES ${TANDRIL_FORWARDING_HEADERS} DESTINATION ${TANDRIL_INSTALL_INCLUDEDIR})

install(EXPORT Tandril6Targets NAMESPACE Tandril6:: DESTINATION ${TANDRIL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/Tandril6Config.cmake.in
    ${PROJECT_BINARY_DIR}/Tandril6Config.cmake
    INSTALL_DESTINATION ${TANDRIL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/Tandril6ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/Tandril6Config.cmake ${PROJECT_BINARY_DIR}/Tandril6ConfigVersion.cmake
    DESTINATION ${TANDRIL_CMAKEDIR})

configure_file(${PROJECT_SOURCE_DIR}/cmake/Tandril6.pc.in ${PROJECT_BINARY_DIR}/Tandril6.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/Tandril6.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
