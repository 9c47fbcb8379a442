# Compiler settings, dependencies and the layout of the build folder.

option(ZR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ZR_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")

# Contraction is off so that a replayed protocol gives the same bits on every processor.
add_compile_options(-fPIC -fno-semantic-interposition -fopenmp-simd -fno-math-errno -ffp-contract=off
                    -Wall -Wextra -Wpedantic -Wshadow=local -Woverloaded-virtual -Wno-missing-field-initializers)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)
if(ZR_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(ZR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
    add_compile_options(${sanitizers} -Wno-maybe-uninitialized)
    add_link_options(${sanitizers})
endif()

find_program(ZR_CCACHE ccache)
if(ZR_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ZR_CCACHE})
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets OpenGL Network Svg)
find_package(OpenGL REQUIRED)
find_package(Eigen3 3.4 REQUIRED NO_MODULE)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
if(BUILD_TESTING)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    # Its definitions of source paths differ per folder, which would defeat the precompiled header.
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    find_program(ZR_XVFB_RUN xvfb-run REQUIRED)
endif()

# The build folder mirrors an installation, so the program finds its parts in the same way in both.
set(ZR_LIBRARY_DIR lib/zr)
set(ZR_DATA_DIR share/zr)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${ZR_LIBRARY_DIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN" "$ORIGIN/../${ZR_LIBRARY_DIR}")
