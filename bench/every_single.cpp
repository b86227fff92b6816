// Checks write_shortest against std::to_chars for every one of the 2^32
// single-precision bit patterns: the same text, byte for byte. The test suite
// checks a few million of them; this takes the rest (a few minutes on four
// cores). Usage: every_single [THREADS]   (4 when not given)
// Prints the patterns checked and the first few that differ; exits 1 on any.

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "command/data_format.h"

namespace {

std::mutex report_lock;
int reported = 0;

std::uint64_t check_range(std::uint64_t from, std::uint64_t to) {
  std::uint64_t differ = 0;
  for (std::uint64_t bits = from; bits < to; ++bits) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    char expected[64];
    const char* const expected_end = std::to_chars(expected, expected + sizeof expected, value).ptr;
    char got[korvex::kShortestRoom];
    const char* const got_end = korvex::write_shortest(got, value);
    const auto length = static_cast<std::size_t>(expected_end - expected);
    if (static_cast<std::size_t>(got_end - got) == length && std::memcmp(got, expected, length) == 0) continue;
    ++differ;
    const std::lock_guard lock(report_lock);
    if (reported++ < 20) {
      std::printf("0x%08x: to_chars \"%.*s\", write_shortest \"%.*s\"\n", static_cast<unsigned>(bits),
                  static_cast<int>(length), expected, static_cast<int>(got_end - got), got);
    }
  }
  return differ;
}

}  // namespace

int main(int argc, char** argv) {
  const int threads = argc > 1 ? std::atoi(argv[1]) : 4;
  if (threads < 1 || threads > 64) {
    std::fputs("usage: every_single [THREADS]   (1 to 64)\n", stderr);
    return 64;
  }
  constexpr std::uint64_t kAll = std::uint64_t{1} << 32;
  std::vector<std::uint64_t> differ(static_cast<std::size_t>(threads));
  std::vector<std::thread> workers;
  // Interleaved slices, so that every thread gets a share of each exponent.
  constexpr std::uint64_t kSlice = std::uint64_t{1} << 20;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([t, threads, &differ] {
      for (std::uint64_t from = static_cast<std::uint64_t>(t) * kSlice; from < kAll;
           from += static_cast<std::uint64_t>(threads) * kSlice) {
        differ[static_cast<std::size_t>(t)] += check_range(from, from + kSlice);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::uint64_t total = 0;
  for (const std::uint64_t d : differ) total += d;
  std::printf("every_single: %llu bit patterns, %llu written differently from std::to_chars\n",
              static_cast<unsigned long long>(kAll), static_cast<unsigned long long>(total));
  return total == 0 ? 0 : 1;
}
