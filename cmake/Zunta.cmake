# Unity build: each library and test executable compiles its units in batches, one translation
# unit per batch, which cuts the repeated parsing of Qt and standard headers. Units of a batch share
# one translation unit, so a helper in an anonymous namespace (or a file-level static) must not
# reuse a name another unit of the same directory gives its own helper: name such helpers after
# their unit (`memTableFilterValueKind`, not `ValueKind`) or move a helper several units need into
# one shared unit. A unit that cannot share a batch is excluded with the source property
# SKIP_UNITY_BUILD_INCLUSION and a comment saying why. Which units share a batch shifts as units
# are added: configure once with -DZUNTA_UNITY_BATCH_SIZE=0 (a whole directory in one unit) to
# meet every clash of a directory at once.
#
# At -O0 each batch compiles again every inline function and template it calls (Qt's containers,
# std::function, GoogleTest's suites), instrumented in the sanitizer build: one unit took up to a
# third less processor time than a window library's batches (most of them a fifth to a third) and
# up to a fifth less than a test executable's. So in the sanitizer build the libraries left at -O0
# (all but those zunta_optimized compiles at -O1) and the test executables each compile as one
# unit (batch size 0); the -O1 libraries keep their batches, where one unit saved some 5 %.
option(ZUNTA_UNITY_BUILD "Compile each library and test executable in unity batches" ON)
set(ZUNTA_UNITY_BATCH_SIZE 32 CACHE STRING "Units per unity batch of a library")
if(ZUNTA_SANITIZE)
    set(ZUNTA_UNOPTIMIZED_UNITY_BATCH_SIZE 0 CACHE STRING
        "Units per unity batch of a library the sanitizer build compiles at -O0 (0: all in one)")
    set(ZUNTA_TEST_UNITY_BATCH_SIZE 0 CACHE STRING
        "Units per unity batch of a test executable (0: all in one)")
else()
    set(ZUNTA_UNOPTIMIZED_UNITY_BATCH_SIZE ${ZUNTA_UNITY_BATCH_SIZE})
    set(ZUNTA_TEST_UNITY_BATCH_SIZE 16 CACHE STRING "Units per unity batch of a test executable")
endif()

# zunta_is_optimized(target out): whether zunta_optimized compiles the target at -O1 (called
# before this).
function(zunta_is_optimized target out)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(options AND "-O1" IN_LIST options)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# zunta_unity(target [batch size]): unless another size is given, the library batch size for a
# target zunta_optimized compiled (called before this), else the size of code left at -O0.
function(zunta_unity target)
    zunta_is_optimized(${target} optimized)
    if(ARGC GREATER 1)
        set(size ${ARGV1})
    elseif(optimized)
        set(size ${ZUNTA_UNITY_BATCH_SIZE})
    else()
        set(size ${ZUNTA_UNOPTIMIZED_UNITY_BATCH_SIZE})
    endif()
    if(ZUNTA_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
        # GCC takes every unit after the first of a batch for a header and warns about each test
        # fixture in an anonymous namespace; in a unity batch that is no fault.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
endfunction()

# One static library per source directory: every .cpp of the directory and of its family folders
# belongs to it, so adding a unit needs no edit here. A unit includes another by its file name alone,
# wherever its folder: each folder holding a header is on the include path.
function(zunta_source_folders out)
    set(folders)
    foreach(file ${ARGN})
        if(file MATCHES "\\.h$")
            get_filename_component(folder ${file} DIRECTORY)
            list(APPEND folders ${folder})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Precompiled headers: one for every library (in the sanitizer build, a second one for the
# libraries compiled at -O1) and one for every test executable, each built once by a target of its
# own and reused by the others (a header precompiled with the sanitizers and debug information
# takes as long as two or three unity batches; the test one is some 200 MB). The targets sharing a
# header compile with the same flags and Qt definitions, which a reused header needs (GCC warns
# through -Winvalid-pch and parses the headers instead when they differ).
set(ZUNTA_PCH_HEADERS
    <QString> <QStringList> <QList> <QHash> <QMap> <QDateTime> <QObject> <QByteArray>
    <memory> <vector> <functional> <string> <optional>
    <QWidget> <QLabel> <QLayout> <QJsonArray> <QJsonObject> <QJsonDocument>)
set(ZUNTA_TEST_PCH_HEADERS ${ZUNTA_PCH_HEADERS} <gtest/gtest.h>
    ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)

# The target that builds one of the shared headers: an empty library linking what the users of the
# header link, so it compiles with their definitions.
function(zunta_pch_owner owner headers)
    if(TARGET ${owner} OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
        return()
    endif()
    set(source ${PROJECT_BINARY_DIR}/${owner}.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "// Builds the precompiled header the other targets reuse.\n")
    endif()
    add_library(${owner} STATIC ${source})
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(${owner} PRIVATE ${ARGN})
    zunta_unity(${owner})
    target_precompile_headers(${owner} PRIVATE ${${headers}})
    # Clang refuses a header precompiled before the last change of a header it holds; without the
    # time stamps a header the compiler cache gives back is taken like one built in place.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${owner} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
endfunction()

# The sanitizer build compiles the code that every test runs through at -O1: the widgets and their
# layouts (platform), the window bases and the filters every event passes (shell), the common code
# (core) and the stand-in back end that answers every request. At -O0 each call they make into
# Qt's inline accessors (a parent, a size, the reference count of every shared value) stays an
# instrumented call of its own: at -O1 the tests' entries took a fifth to a quarter less time in
# clean runs on 2 cores, for a build some 50-90 s longer. The sanitizers check the optimized code
# as they check the rest (a use after free, a read past a block and a signed overflow are reported
# as at -O0). The window libraries stay at -O0: each of their functions runs a few times per
# window, and -O1 would double their compile.
function(zunta_optimized target)
    if(ZUNTA_SANITIZE)
        target_compile_options(${target} PRIVATE -O1)
    endif()
endfunction()

# A target zunta_optimized compiled (called before this) takes the header precompiled at its level:
# clang refuses a header precompiled at another one.
function(zunta_use_pch target)
    set(owner zunta_pch)
    zunta_is_optimized(${target} optimized)
    if(optimized)
        set(owner zunta_pch_optimized)
    endif()
    if(NOT TARGET ${owner})
        zunta_pch_owner(${owner} ZUNTA_PCH_HEADERS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport
            simdjson::simdjson)
        if(TARGET ${owner} AND owner STREQUAL "zunta_pch_optimized")
            zunta_optimized(${owner})
        endif()
    endif()
    if(TARGET ${owner})
        target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
endfunction()

function(zunta_use_test_pch target)
    zunta_pch_owner(zunta_test_pch ZUNTA_TEST_PCH_HEADERS Qt6::Core Qt6::Gui Qt6::Widgets
        Qt6::PrintSupport simdjson::simdjson GTest::gtest GTest::gmock)
    if(TARGET zunta_test_pch)
        target_precompile_headers(${target} REUSE_FROM zunta_test_pch)
    endif()
endfunction()

# WIDGETS (a library of windows) is kept for the callers; every library shares one header now.
# OPTIMIZED: the library is one that every test runs through (zunta_optimized).
function(zunta_library name)
    cmake_parse_arguments(ARG "WIDGETS;OPTIMIZED" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    if(NOT sources)
        # A directory whose units have not been written yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    zunta_source_folders(folders ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${folders} ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(ARG_OPTIMIZED)
        zunta_optimized(${name})
    endif()
    zunta_unity(${name})
    zunta_use_pch(${name})
endfunction()

# One test executable per source directory: tests/<dir>/*.test.cpp. SHARDS n splits its run into n
# CTest entries, each running every n-th test (GoogleTest's sharding), so a long executable keeps
# several cores busy.
function(zunta_test_dir dir)
    cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    if(NOT sources)
        return()
    endif()
    set(target tests_${dir})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE zunta_test_support)
    zunta_source_folders(folders ${sources})
    target_include_directories(${target} PRIVATE ${folders})
    zunta_link_whole(${target} ${ARG_DEPS})
    if(ZUNTA_SANITIZE)
        # The test's own units are not instrumented (tests/CMakeLists.txt), and of an inline
        # function or template both they and a library define, the linker keeps the copy it meets
        # first: every instrumented library then comes whole before the test's objects, so library
        # code never runs a test unit's unchecked copy.
        zunta_link_whole(${target} zunta_platform zunta_fake_backend zunta_demo_backend)
    endif()
    zunta_unity(${target} ${ZUNTA_TEST_UNITY_BATCH_SIZE})
    zunta_use_test_pch(${target})
    # One CTest entry per executable: a whole executable runs in seconds, while one process per
    # test case spent minutes starting Qt and the sanitizers. GoogleTest's own summary names each
    # failing case in the output that --output-on-failure shows.
    # AddressSanitizer keeps the memory its allocator has freed instead of handing it back to the
    # system every few seconds: the window drives allocate and free the same sizes over and over,
    # and giving the pages back and faulting them in again cost some 15 % of their processor time
    # (much of it in the kernel). What the sanitizer checks is the same.
    # It also records where each block was allocated and freed, for its reports: ten frames
    # instead of thirty reach from the allocator into the project's own code and took some
    # 11 % less of the tests' processor time (recording the frames of every allocation is a
    # third of the sanitizer's own share). Every check stays; a leak or a use after a free is
    # found as before and its report names ten frames of where the block came from.
    # The tests run as the offices' machines do, in Brazilian Portuguese and in Brasília's time
    # zone (pt_BR.UTF-8 is generated by tools/install-deps.sh), so that nothing of the client
    # follows the machine's language or clock where it must not (LC_ALL emptied: a setting of the
    # machine running them would override the language).
    set(environment
        "QT_QPA_PLATFORM=offscreen;LANG=pt_BR.UTF-8;LC_ALL=;TZ=America/Sao_Paulo;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_release_to_os_interval_ms=-1:malloc_context_size=10;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
        add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
        set_tests_properties(${target} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 1200)
        return()
    endif()
    # The entries tests_<dir>_1 … tests_<dir>_<n> together run every test of the executable once.
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        add_test(NAME ${target}_${number} COMMAND ${target} --gtest_brief=1)
        set_tests_properties(${target}_${number} PROPERTIES
            ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}"
            TIMEOUT 1200)
    endforeach()
endfunction()

# Classes register themselves by name from static objects in their own units (windows opened only
# by their class name, for example); a plain static link would drop such units. Executables link
# the listed libraries whole.
function(zunta_link_whole target)
    foreach(lib ${ARGN})
        get_target_property(type ${lib} TYPE)
        target_link_libraries(${target} PRIVATE ${lib})
        if(type STREQUAL "STATIC_LIBRARY")
            # One group per library: CMake drops repeated link options, so separate
            # "--whole-archive" options would wrap only the first library.
            target_link_options(
                ${target} PRIVATE
                "SHELL:-Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive")
        endif()
    endforeach()
endfunction()

# The fake REST back end (the only translation unit that includes Boost.Beast), for the tests and
# for the benchmarks that reach the network; defined once, by whichever directory asks first. The
# stand-in back end's logic (fake-backend/) is a library of its own built on it.
function(zunta_fake_backend_library)
    if(TARGET zunta_fake_backend)
        return()
    endif()
    set(dir ${PROJECT_SOURCE_DIR}/tests/support)
    add_library(zunta_fake_backend STATIC ${dir}/FakeBackend.cpp ${dir}/FakeBackend.h)
    target_include_directories(zunta_fake_backend PUBLIC ${dir})
    target_link_libraries(zunta_fake_backend PUBLIC Qt6::Core Boost::headers ZLIB::ZLIB)
    zunta_optimized(zunta_fake_backend)
endfunction()

# Every AUTOMOC target of the project runs moc through cmake/moc-qt-includes.sh, which leaves the
# project's include folders out of moc's command (the script says why). Called once, at the end of
# the top folder, when every target exists.
function(zunta_moc_without_project_includes)
    set(wrapper ${PROJECT_BINARY_DIR}/moc-qt-includes)
    get_target_property(moc Qt6::moc IMPORTED_LOCATION)
    if(NOT moc OR NOT EXISTS "${moc}")
        # A Qt install that does not say where its moc is: AUTOMOC finds it as usual.
        return()
    endif()
    file(CONFIGURE OUTPUT ${wrapper} @ONLY CONTENT "#!/bin/sh
exec /bin/sh \"@PROJECT_SOURCE_DIR@/cmake/moc-qt-includes.sh\" \"@moc@\" \"@PROJECT_SOURCE_DIR@\" \"@PROJECT_BINARY_DIR@\" \"$@\"
")
    file(CHMOD ${wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(automoc ${target} AUTOMOC)
            if(automoc)
                set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
            endif()
        endforeach()
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
    endwhile()
endfunction()
