// Times a sweep written as CSV to a file beside its floor, in turns, run by
// run: the program given (started with no shell in between, its standard
// output to a file), and a loop that does nothing but write the same rows:
// each row's numbers in their shortest round-trip form, written with the
// sweep's own number writer (write_shortest), the commas, and the rest of the
// row (verdict and message) copied, into the same 64 KiB blocks and with the
// same write calls. The floor is checked to write exactly the program's
// bytes. A second floor writes the numbers with std::to_chars instead, for
// comparison; and the sweep and the floor are timed writing to /dev/null too,
// which leaves out what the kernel takes to put the bytes in a file.
// Usage: sweep_timer RUNS OUTPUT PROGRAM [ARGUMENT...]
// Prints "rows R bytes B", then one line per measure: "NAME median M min M"
// in milliseconds. Exits 1 when the program fails or the floor's bytes differ.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "command/data_format.h"

extern char** environ;

namespace {

constexpr std::size_t kNumbersPerRow = 14;
constexpr std::size_t kBlock = 1 << 16;  // as the program's output blocks

double milliseconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// One run of the program with its standard output to `output`; its wall
/// time in milliseconds, or a negative value when it did not exit with 0.
double run_program(char** argv, const std::string& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  const double ms = milliseconds_since(start);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The sweep's output taken apart: the header line, each row's numbers (NaN
/// for an empty field), and each row's rest as an index into the distinct
/// rests ("accepted,\n", ...).
struct Rows {
  std::string header;
  std::vector<float> numbers;
  std::vector<std::uint32_t> rest_of;
  std::vector<std::string> rests;
};

bool parse_rows(const std::string& text, Rows& rows) {
  std::size_t at = text.find('\n');
  if (at == std::string::npos) return false;
  rows.header = text.substr(0, at + 1);
  ++at;
  while (at < text.size()) {
    for (std::size_t field = 0; field < kNumbersPerRow; ++field) {
      const std::size_t comma = text.find(',', at);
      if (comma == std::string::npos) return false;
      float value = std::numeric_limits<float>::quiet_NaN();
      if (comma > at) {
        const auto parsed = std::from_chars(text.data() + at, text.data() + comma, value);
        if (parsed.ptr != text.data() + comma) return false;
      }
      rows.numbers.push_back(value);
      at = comma + 1;
    }
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return false;
    const std::string_view rest(text.data() + at, end + 1 - at);
    auto found = std::find(rows.rests.begin(), rows.rests.end(), rest);
    if (found == rows.rests.end()) found = rows.rests.insert(rows.rests.end(), std::string(rest));
    rows.rest_of.push_back(static_cast<std::uint32_t>(found - rows.rests.begin()));
    at = end + 1;
  }
  return true;
}

char* write_with_to_chars(char* at, float value) { return std::to_chars(at, at + korvex::kShortestRoom, value).ptr; }

void write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n <= 0) {
      std::perror("sweep_timer: write");
      std::exit(1);
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

/// The floor: the rows written again to `output`; its wall time in ms.
template <char* (*write_number)(char*, float)>
double run_floor(const Rows& rows, const std::string& output) {
  static std::vector<char> block(kBlock + 4096);
  const auto start = std::chrono::steady_clock::now();
  const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    std::perror("sweep_timer: open");
    std::exit(1);
  }
  char* const begin = block.data();
  char* at = begin;
  std::memcpy(at, rows.header.data(), rows.header.size());
  at += rows.header.size();
  const float* number = rows.numbers.data();
  for (const std::uint32_t rest : rows.rest_of) {
    for (std::size_t field = 0; field < kNumbersPerRow; ++field, ++number) {
      if (!std::isnan(*number)) at = write_number(at, *number);
      *at++ = ',';
    }
    const std::string& tail = rows.rests[rest];
    std::memcpy(at, tail.data(), tail.size());
    at += tail.size();
    if (static_cast<std::size_t>(at - begin) >= kBlock) {
      write_all(fd, begin, static_cast<std::size_t>(at - begin));
      at = begin;
    }
  }
  write_all(fd, begin, static_cast<std::size_t>(at - begin));
  ::close(fd);
  return milliseconds_since(start);
}

struct Times {
  const char* name;
  std::vector<double> ms;
  void print() {
    std::sort(ms.begin(), ms.end());
    const std::size_t middle = ms.size() / 2;
    const double median = ms.size() % 2 ? ms[middle] : (ms[middle - 1] + ms[middle]) / 2;
    std::printf("%s median %.3f min %.3f\n", name, median, ms.front());
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
  if (argc < 4 || runs <= 0) {
    std::fputs("usage: sweep_timer RUNS OUTPUT PROGRAM [ARGUMENT...]\n", stderr);
    return 64;
  }
  const std::string output = argv[2];
  const std::string floor_output = output + ".floor";
  char** const program = argv + 3;

  // A first run, untimed, gives the rows the floors write.
  if (run_program(program, output) < 0) {
    std::fprintf(stderr, "sweep_timer: %s failed or did not exit with status 0\n", program[0]);
    return 1;
  }
  const std::string expected = read_file(output);
  Rows rows;
  if (!parse_rows(expected, rows) || rows.rest_of.empty()) {
    std::fprintf(stderr, "sweep_timer: the output is not CSV rows of %zu numbers and a rest\n", kNumbersPerRow);
    return 1;
  }

  Times sweep{"sweep", {}};
  Times floor{"floor", {}};
  Times floor_to_chars{"floor_to_chars", {}};
  Times sweep_to_null{"sweep_to_null", {}};
  Times floor_to_null{"floor_to_null", {}};
  // Each timed run writes a new file: the last run's is removed first,
  // untimed (truncating it at the open would free its pages in the run).
  const auto removed = [](const std::string& path) {
    ::unlink(path.c_str());
    return path;
  };
  for (int run = 0; run < runs; ++run) {
    const double ms = run_program(program, removed(output));
    const double to_null_ms = run_program(program, "/dev/null");
    if (ms < 0 || to_null_ms < 0) {
      std::fprintf(stderr, "sweep_timer: %s failed or did not exit with status 0\n", program[0]);
      return 1;
    }
    sweep.ms.push_back(ms);
    sweep_to_null.ms.push_back(to_null_ms);
    floor.ms.push_back(run_floor<korvex::write_shortest>(rows, removed(floor_output)));
    floor_to_null.ms.push_back(run_floor<korvex::write_shortest>(rows, "/dev/null"));
    floor_to_chars.ms.push_back(run_floor<write_with_to_chars>(rows, removed(floor_output + ".to_chars")));
  }
  for (const std::string& path : {output, floor_output, floor_output + ".to_chars"}) {
    if (read_file(path) != expected) {
      std::fprintf(stderr, "sweep_timer: %s differs from the sweep's first output\n", path.c_str());
      return 1;
    }
  }
  std::printf("rows %zu bytes %zu\n", rows.rest_of.size(), expected.size());
  for (Times* times : {&sweep, &floor, &floor_to_chars, &sweep_to_null, &floor_to_null}) times->print();
  return 0;
}
