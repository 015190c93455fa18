# Every outside library the project uses comes from Debian packages that
# scripts/setup.sh installs: scripts/packages.txt for the game, and
# scripts/packages-test.txt for the tests and benchmarks.
find_package(Threads REQUIRED)
if(VELLMOOR_TESTS)
  find_package(GTest REQUIRED)
endif()
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CURL REQUIRED)
find_package(box2d REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)
if(VELLMOOR_BENCH)
  find_package(benchmark REQUIRED)
endif()
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
add_library(vellmoor_httplib INTERFACE)
target_include_directories(vellmoor_httplib SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
target_link_libraries(vellmoor_httplib INTERFACE Threads::Threads OpenSSL::Crypto)
# Debian ships cpp-httplib compiled: link the library and use the same feature
# switches it was built with, so the header matches it.
find_library(HTTPLIB_LIBRARY cpp-httplib)
if(HTTPLIB_LIBRARY)
  target_link_libraries(vellmoor_httplib INTERFACE ${HTTPLIB_LIBRARY})
  target_compile_definitions(vellmoor_httplib INTERFACE
    CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT CPPHTTPLIB_BROTLI_SUPPORT)
endif()
