# Project-wide compile settings. Floats are computed step by step in 32 bits:
# no contraction into fused multiply-adds, never fast-math, so saved runs replay.
add_compile_options(-Wall -Wextra -ffp-contract=off)
if(VELLMOOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
