# How the build is kept cheap: precompiled Qt headers shared by every target, the gold linker,
# ccache when it is installed, line tables instead of full debug information in the optimised
# build, and the tests' own code unoptimised. None of it changes what the program or a test does. docs/architecture.md ("The build and CI") has the figures.

# Debug information of the optimised build (RelWithDebInfo, the build type of scripts/build): line
# tables (-g1: backtraces with files and lines) by default, -DPOS_DEBUG_INFO=full for a debugger's
# variables and types. Full information makes compiling and linking much dearer.
set(POS_DEBUG_INFO lines CACHE STRING "Debug information of RelWithDebInfo: lines or full")
set_property(CACHE POS_DEBUG_INFO PROPERTY STRINGS lines full)
if(POS_DEBUG_INFO STREQUAL "lines")
  # The build type's own flags come first on the command line; the last -g wins.
  target_compile_options(pos_options INTERFACE $<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# poscore and posui are shared libraries. Calls inside a library go straight to its own functions
# instead of through the symbol table, as they would in a static build: no test or benchmark gets
# slower code for the shared build.
target_compile_options(pos_options INTERFACE -fno-semantic-interposition)

# pos_program(<target>): the target is linked as the program is. It takes the objects of poscore
# and posui themselves (compiled once, for the two shared libraries the tests load) instead of
# the libraries: calls and the tables of virtual functions inside an executable are bound when it
# is linked, so the start-up neither loads those libraries nor looks up and relocates their
# thousands of exported symbols. The link lists are taken at the end of the top level
# (pos_build_families), when both libraries have theirs.
function(pos_program target)
  set_property(GLOBAL APPEND PROPERTY POS_PROGRAMS ${target})
endfunction()

# pos_module(<name> <source> <library>...): a module of the platform layer (platform/Modules.h),
# lib<name>.so beside the program, loaded the first time it is used. It links Qt and the
# libraries named, never poscore or posui: the program loads it into itself.
function(pos_module name source)
  add_library(${name} MODULE ${source})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    DISABLE_PRECOMPILE_HEADERS ON)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE pos_options ${ARGN})
endfunction()

# The gold linker (binutils, which the compiler needs anyway) links the program, the two
# libraries, the tests and the benchmarks in about a third of the default linker's time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold POS_HAVE_GOLD)
if(POS_HAVE_GOLD)
  target_link_options(pos_options INTERFACE -fuse-ld=gold)
endif()

# ccache, when installed, with the settings GCC's precompiled headers need (without them every
# object that uses one misses). Paths are hashed relative to the checkout and the debug
# information names its folders relative to it (a debugger finds the sources from the checkout's
# top), so two checkouts of the same commit share their cached objects: CI's fresh clone finds
# what the last landing's build of that commit compiled. A launcher given on the command line or
# in the environment wins, except a plain "ccache", which gets the same settings.
find_program(POS_CCACHE ccache)
if(POS_CCACHE AND (NOT CMAKE_CXX_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER MATCHES "^([^;]*/)?ccache$"))
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${POS_CCACHE})
  target_compile_options(pos_options INTERFACE -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()

# Qt's per-folder test path defines (for QFINDTESTDATA, which no test uses: tests name their files
# through their own defines) would give each test folder its own compile line, so the tests could
# not share one precompiled header. They are left out.
get_target_property(_pos_test_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER _pos_test_defs EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_pos_test_defs}")

# The headers most sources include, compiled once per family of targets with the same compile
# line: poscore (Core, Gui, Sql), posui and the program (Widgets), postest and every test,
# fixture, and the benchmarks (Test). A header listed here must not depend on anything defined before it.
set(POS_PCH_CORE
  <algorithm> <array> <cmath> <functional> <memory> <optional> <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
  <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord> <QString> <QStringList> <QVariant>)
set(POS_PCH_UI ${POS_PCH_CORE}
  <QApplication> <QCheckBox> <QComboBox> <QDateEdit> <QGroupBox> <QHeaderView> <QLabel>
  <QLineEdit> <QMdiArea> <QMdiSubWindow> <QPainter> <QPlainTextEdit> <QPushButton> <QTimer>
  <QTreeWidget> <QWidget>)
set(POS_PCH_TEST ${POS_PCH_UI} <QtTest>)

# The tests' own code (tests, fixtures, test support) is compiled without optimisation: it is most
# of what the build compiles, optimising it costs about as much again, and the tests spend their
# time in the program's code, which they use as shipped (poscore and posui, optimised). The
# benchmarks stay optimised: their floors are code of their own.
set(POS_TEST_OPTIMIZATION -O0 CACHE STRING "Optimisation of the tests' own code")

# Warns when a source cannot use the precompiled header its family shares (it then compiles the
# headers itself, slowly), e.g. because a target defines something the headers read.
target_compile_options(pos_options INTERFACE -Winvalid-pch)

# pos_share_pch(<folder> <owner> [COMPILE_OPTIONS <option>...]): every target made in the folder
# or below it that has no precompiled header of its own uses the owner's, and every target there
# (the owner too) gets the options. A target whose compile line differs from its owner's in a
# define the headers read gets a -Winvalid-pch warning and compiles without it.
function(pos_share_pch dir owner)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "COMPILE_OPTIONS")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    if(arg_COMPILE_OPTIONS)
      target_compile_options(${t} PRIVATE ${arg_COMPILE_OPTIONS})
    endif()
    if(t STREQUAL owner)
      continue()
    endif()
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reuse ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(none ${t} DISABLE_PRECOMPILE_HEADERS)
    # A target that turns them off (the workbook reader, on Qt Core alone) takes none.
    if(NOT own AND NOT reuse AND NOT none)
      set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${owner})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    pos_share_pch(${sub} ${owner} COMPILE_OPTIONS ${arg_COMPILE_OPTIONS})
  endforeach()
endfunction()

# pos_build_families(): called once at the end of the top level, when every target is made, so a
# new target needs nothing: the program and whatever links as it does (pos_program) get the
# libraries' objects and link lists; the libraries and the program, the tests with their support,
# and the benchmarks with theirs, each family on one precompiled header.
function(pos_build_families)
  get_target_property(core_links poscore LINK_LIBRARIES)
  get_target_property(ui_links posui LINK_LIBRARIES)
  list(REMOVE_ITEM ui_links poscore)
  get_target_property(core_deps poscore MANUALLY_ADDED_DEPENDENCIES)
  get_target_property(ui_deps posui MANUALLY_ADDED_DEPENDENCIES)
  get_property(programs GLOBAL PROPERTY POS_PROGRAMS)
  foreach(t IN LISTS programs)
    target_sources(${t} PRIVATE $<TARGET_OBJECTS:poscore> $<TARGET_OBJECTS:posui>)
    target_include_directories(${t} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${t} PRIVATE ${core_links} ${ui_links})
    add_dependencies(${t} ${core_deps} ${ui_deps})
  endforeach()

  target_precompile_headers(poscore PRIVATE ${POS_PCH_CORE})
  target_precompile_headers(posui PRIVATE ${POS_PCH_UI})
  target_precompile_headers(postest PRIVATE ${POS_PCH_TEST})
  target_precompile_headers(posbench PRIVATE ${POS_PCH_TEST})
  pos_share_pch(src posui)
  pos_share_pch(tests postest COMPILE_OPTIONS ${POS_TEST_OPTIMIZATION})
  pos_share_pch(bench posbench)
endfunction()
