# The functions by which every folder declares its targets.
#
# Includes are written from the root of the tree ("platform/data/matrix_data.h"), but the root is
# on no include path. A target publishes only its own folders, so an include that runs against the
# layering does not compile.

# Precompiled headers come in tiers, each built once: `core` has no widgets.
function(zr_add_header_tier tier)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES;OPTIONS")
    set(anchor ${PROJECT_BINARY_DIR}/tiers/${tier}.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "")
    add_library(zr_tier_${tier} OBJECT ${anchor})
    target_link_libraries(zr_tier_${tier} PUBLIC ${arg_LIBRARIES})
    target_compile_options(zr_tier_${tier} PRIVATE ${arg_OPTIONS})
    target_precompile_headers(zr_tier_${tier} PRIVATE ${arg_HEADERS})
    set_target_properties(zr_tier_${tier} PROPERTIES ZR_LIBRARIES "${arg_LIBRARIES}" ZR_OPTIONS "${arg_OPTIONS}")
endfunction()

function(zr_use_header_tier target tier)
    get_target_property(libraries zr_tier_${tier} ZR_LIBRARIES)
    get_target_property(options zr_tier_${tier} ZR_OPTIONS)
    target_link_libraries(${target} PUBLIC ${libraries})
    target_compile_options(${target} PRIVATE ${options})
    target_precompile_headers(${target} REUSE_FROM zr_tier_${tier})
endfunction()

set(core_headers <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <vector>
    <QFile> <QImage> <QObject> <QPointer> <QString> <QStringList> <QVariant>)
set(widget_headers ${core_headers} <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
    <QFormLayout> <QGroupBox> <QLabel> <QLineEdit> <QMenu> <QMouseEvent> <QPainter> <QPushButton> <QTimer>
    <QToolButton>)
if(NOT ZR_SANITIZE)
    set(numeric_options $<$<CONFIG:Release>:-O3>)
endif()
zr_add_header_tier(core HEADERS ${core_headers} LIBRARIES Qt6::Gui OPTIONS ${numeric_options})
zr_add_header_tier(widgets HEADERS ${widget_headers} LIBRARIES Qt6::Widgets)
if(BUILD_TESTING)
    zr_add_header_tier(tests HEADERS ${widget_headers} <QTest> <gmock/gmock.h> <gtest/gtest.h>
                       LIBRARIES Qt6::Widgets Qt6::Network Qt6::Test GTest::gmock)
endif()

# Makes `folders` (relative to the current one) includable by whoever links `target`.
function(zr_publish_folders target scope)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    foreach(folder IN LISTS ARGN)
        get_filename_component(source ${folder} ABSOLUTE)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
        get_filename_component(parent ${root}/${relative} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${source} ${root}/${relative} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
endfunction()

# The sources in and below `FOLDERS`, without those of `tests/` and of `EXCEPT`.
function(zr_collect_sources result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCEPT")
    set(sources)
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.h)
        list(APPEND sources ${found})
    endforeach()
    list(TRANSFORM sources REPLACE "^\\./" "")
    foreach(excluded IN LISTS arg_EXCEPT ITEMS tests)
        list(FILTER sources EXCLUDE REGEX "^${excluded}(/|$)")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Embeds the files of `resources/` as ":/<target>/<file>".
function(zr_embed_resources target)
    file(GLOB resources CONFIGURE_DEPENDS resources/*)
    if(resources)
        qt_add_resources(${target} ${target}_resources PREFIX /${target} BASE resources FILES ${resources})
    endif()
endfunction()

# Copies the files of `folder` to share/zr/<folder>, in the build folder and on installation.
function(zr_add_data_folder folder)
    file(GLOB files CONFIGURE_DEPENDS ${folder}/*)
    foreach(file IN LISTS files)
        get_filename_component(name ${file} NAME)
        configure_file(${file} ${PROJECT_BINARY_DIR}/${ZR_DATA_DIR}/${folder}/${name} COPYONLY)
        install(FILES ${file} DESTINATION ${ZR_DATA_DIR}/${folder})
    endforeach()
endfunction()

# zr_add_library(<name> <STATIC|SHARED|MODULE> TIER <core|widgets> [FOLDERS ...] [EXCEPT ...] [LIBRARIES ...])
# A library of all sources in the current folder, or in `FOLDERS`.
function(zr_add_library name type)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIER" "FOLDERS;EXCEPT;LIBRARIES")
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    zr_collect_sources(sources FOLDERS ${arg_FOLDERS} EXCEPT ${arg_EXCEPT})
    add_library(${name} ${type} ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # The stamp depends only on the files that moc saw last time, so a new header alone would go unnoticed.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    target_link_libraries(${name} PUBLIC ${arg_LIBRARIES})
    zr_use_header_tier(${name} ${arg_TIER})
    zr_publish_folders(${name} PUBLIC ${arg_FOLDERS})
    if(type STREQUAL "MODULE")
        set_target_properties(${name} PROPERTIES PREFIX "")
    endif()
    if(NOT type STREQUAL "STATIC")
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
        if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/(.*/)?tests(/|$)")
            install(TARGETS ${name} LIBRARY DESTINATION ${ZR_LIBRARY_DIR})
        endif()
    endif()
endfunction()

# What the sanitizers' runtime is told in every test. The leak checker scans each thread's thread-local
# blocks. Where the blocks of a dlopen()ed library lie (the OpenGL driver's compiler has one on the main
# thread) the runtime learns by a guess made for older C libraries, which put a header before each block:
# a block that starts 16 bytes into a page, as the allocator places one now and then, is taken for one with
# a header, and the checker's tracer then scans a made-up range and dies of signal 11 at exit. Without the
# guess nothing goes unscanned, since the checker also scans every block that the dynamic linker allocates.
set(ZR_TEST_ENVIRONMENT
    "ASAN_OPTIONS=intercept_tls_get_addr=0"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/leaks.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1")

# zr_add_tests([FOLDER <folder>] [LIBRARIES ...] [DEPENDS ...])
# One test program of the sources in `tests/`, labelled with the current folder's name. Each program
# runs on a display of its own, so that parallel runs share neither focus nor clipboard.
function(zr_add_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "FOLDER" "LIBRARIES;DEPENDS")
    if(NOT arg_FOLDER)
        set(arg_FOLDER tests)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp ${arg_FOLDER}/*.h)
    if(NOT BUILD_TESTING OR NOT sources)
        return()
    endif()
    get_filename_component(label ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(target test-${label})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE zr_test_main ${arg_LIBRARIES})
    zr_use_header_tier(${target} tests)
    zr_publish_folders(${target} PRIVATE ${arg_FOLDER})
    if(arg_DEPENDS)
        add_dependencies(${target} ${arg_DEPENDS})
    endif()

    get_property(labels GLOBAL PROPERTY ZR_TEST_LABELS)
    set_property(GLOBAL APPEND PROPERTY ZR_TEST_LABELS ${label})
    list(LENGTH labels count)
    math(EXPR display "200 + 10 * ${count}")
    add_test(NAME ${label} COMMAND ${ZR_XVFB_RUN} --server-num=${display} --auto-servernum
             "--server-args=-screen 0 1920x1200x24 -noreset" $<TARGET_FILE:${target}> --gtest_brief=1)
    set_tests_properties(${label} PROPERTIES LABELS ${label} TIMEOUT 900 ENVIRONMENT "${ZR_TEST_ENVIRONMENT}")
endfunction()

# zr_add_module(<deliverable> [CORE <folder>...] [LIBRARIES ...] [CORE_LIBRARIES ...]
#               [TEST_LIBRARIES ...] [TEST_DEPENDS ...])
# The plug-in of the current folder with its icons, presets and tests. The folders of `CORE`
# (`core/` by default) become the library <deliverable>_core, which sees no widgets and which the
# tests and benchmarks link. `TEST_DEPENDS` names the other modules that the tests load.
function(zr_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "CORE;LIBRARIES;CORE_LIBRARIES;TEST_LIBRARIES;TEST_DEPENDS")
    if(NOT arg_CORE AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/core)
        set(arg_CORE core)
    endif()
    set(core)
    if(arg_CORE)
        set(core ${name}_core)
        zr_add_library(${core} STATIC TIER core FOLDERS ${arg_CORE} LIBRARIES zr_framework_core ${arg_CORE_LIBRARIES})
        set_property(GLOBAL APPEND PROPERTY ZR_MODULE_CORES ${core})
    endif()

    zr_add_library(${name} MODULE TIER widgets EXCEPT ${arg_CORE} LIBRARIES ${core} zr_framework ${arg_LIBRARIES})
    set(exports ${PROJECT_SOURCE_DIR}/cmake/module_exports.map)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${exports})
    target_compile_definitions(${name} PRIVATE ZR_DELIVERABLE="${name}")
    if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/tests/")
        set_property(GLOBAL APPEND PROPERTY ZR_MODULES ${name})
    endif()
    zr_embed_resources(${name})
    zr_add_data_folder(presets)

    zr_add_tests(LIBRARIES zr_test_bed ${core} ${arg_TEST_LIBRARIES} DEPENDS ${name} ${arg_TEST_DEPENDS})
endfunction()
