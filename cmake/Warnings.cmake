# Project-wide compile settings. Floats are computed step by step in 32 bits:
# no contraction into fused multiply-adds, never fast-math, so saved runs replay.
add_compile_options(-Wall -Wextra -ffp-contract=off)
# CI builds with warnings as errors, so a new warning fails the run instead of
# scrolling past; a developer's own build only shows them.
if(VELLMOOR_WERROR)
  add_compile_options(-Werror)
endif()
# GCC 12 reports -Wrestrict inside libstdc++ for "literal" + std::string&& at -O2
# (GCC bug 105329); the warning is wrong there and would bury real ones.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(VELLMOOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# Data races between the game and the services that answer on threads of their
# own. ThreadSanitizer cannot share a build with AddressSanitizer.
if(VELLMOOR_TSAN)
  if(VELLMOOR_SANITIZE)
    message(FATAL_ERROR "VELLMOOR_TSAN and VELLMOOR_SANITIZE cannot be combined")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
