# Every target links parolex_settings, so warnings and Qt's strictness flags
# live in one place.
add_library(parolex_settings INTERFACE)
target_compile_features(parolex_settings INTERFACE cxx_std_20)
target_compile_definitions(parolex_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_FOREACH)
if(MSVC)
    target_compile_options(parolex_settings INTERFACE /W4 /utf-8)
else()
    # A dropped Failure (a [[nodiscard]] type) is a compile error, not a warning.
    target_compile_options(parolex_settings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Werror=unused-result)
endif()

# Hardening, the flags Debian's dpkg-buildflags gives its packages: checked buffer
# functions, stack protector, relocations read-only and bound at start, position-independent
# executables. Fortify needs the optimiser, so a Debug build goes without it rather than
# warn on every file; it is undefined first in case the compiler already sets another level.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(CheckPIESupported)
    check_pie_supported()
    set_target_properties(parolex_settings PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
    target_compile_options(parolex_settings INTERFACE
        -fstack-protector-strong
        "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    target_link_options(parolex_settings INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

# Reproducible programs: the same sources give the same bytes whatever folder they were
# cloned and built in. The compiler writes the folders' paths into debug information and
# __FILE__, and the build id of a Linux program is a hash over all of it, so both folders are
# written as fixed names (gdb: "set substitute-path /parolex-source <clone>"). The build
# folder comes second: it may lie inside the source folder, and the last map that matches
# wins. These are directory options rather than parolex_settings' so that the objects Qt
# makes for resources, which do not link it, get them too. MinGW's linker would write the
# link time into every program's PE header.
if(NOT MSVC)
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=/parolex-source
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=/parolex-build)
endif()
if(MINGW)
    add_link_options(LINKER:--no-insert-timestamp)
endif()
