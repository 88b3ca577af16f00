// What every fuzz target shares: how a broken property stops the run (the
// fuzzer records the input as a crash), and a hash of the input that picks a
// share of the inputs for slower checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarkon_fuzz {

[[noreturn]] inline void Violated(const char* fuzzer, const char* property, const std::string& detail) {
  std::fprintf(stderr, "%s: %s: %s\n", fuzzer, property, detail.c_str());
  std::abort();
}

// FNV-1a, for choosing a share of the inputs by their bytes (so a failure
// reproduces when the input runs alone), the high half because the low bits
// see only the low bits of each byte.
inline uint32_t Fnv1a(const uint8_t* data, size_t size) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h >> 16;
}

}  // namespace tarkon_fuzz
