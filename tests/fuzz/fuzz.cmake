# The fuzz targets under libFuzzer, in a build of their own configured with
# clang and -DKALUNDO_FUZZ=ON, which compiles the whole game with
# AddressSanitizer, UBSan and libFuzzer's coverage (`make fuzz` configures it
# into build-fuzz/, builds and runs them): the bitmap loader, the word-list
# reader with the secret's draw and mask, and the key labels' reader with the
# keyboard's drawing. Each links the game's library and the null host, whose
# end of the run jumps back into the fuzzer. Included from CMakeLists.txt.
#   cmake --build build-fuzz --target fuzzers

set(KALUNDO_FUZZERS)
foreach(target bitmap word_lists alpha)
  add_executable(${target}_fuzz tests/fuzz/${target}_fuzz.cpp tests/fuzz/fuzz_support.cpp)
  target_link_libraries(${target}_fuzz PRIVATE kalundo_null)
  target_link_options(${target}_fuzz PRIVATE -fsanitize=fuzzer)
  list(APPEND KALUNDO_FUZZERS ${target}_fuzz)
endforeach()
add_custom_target(fuzzers DEPENDS ${KALUNDO_FUZZERS})
