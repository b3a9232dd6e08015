# Flags common to every target.
set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Records are filled by naming only the members that matter, which GCC 12 takes for an oversight.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wshadow;-Werror;-Wno-missing-field-initializers>")
# A fused multiply-add rounds once instead of twice, and that can move a cent.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-ffp-contract=off>")
# GCC 12 reports overlaps and overruns inside std::string's own concatenation once it is inlined.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>")

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

if(WIN32)
  add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
  add_link_options(-static -s -Wl,--gc-sections)
else()
  add_compile_options(-fPIC)
  add_link_options(-fuse-ld=mold)
endif()

option(CORVANDEX_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(CORVANDEX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The header-only libraries serve both compilers, but MinGW must never see the rest of /usr/include.
set(PORTABLE_HEADERS ${PROJECT_BINARY_DIR}/portable-headers)
file(MAKE_DIRECTORY ${PORTABLE_HEADERS})
foreach(library fmt nlohmann)
  file(CREATE_LINK /usr/include/${library} ${PORTABLE_HEADERS}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${PORTABLE_HEADERS})

# A static library of every source below a folder, which links only the layers named after it.
function(add_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
