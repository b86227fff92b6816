// Times whole programs without a shell in between: every run starts a
// program with standard input from its file and standard output to
// /dev/null, and waits for its end. The programs take turns, run by run, so
// that a machine busy with something else weighs on them alike; a tenth as
// many runs again go first, untimed.
// Usage: spawn_timer RUNS PROGRAM INPUT [PROGRAM INPUT]...
// A PROGRAM with blanks is the program and its arguments ("korvex secondary
// --length 20 ...").
// Prints one line per program: "mean MEAN median MEDIAN min MIN", in
// milliseconds. Exits 1 when a run does not end with status 0.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

extern char** environ;

namespace {

/// One run of `program`; its wall time in milliseconds, or a negative value
/// when it could not start or did not end with status 0.
double run_once(const char* program, const char* input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words;
  for (std::string rest = program; !rest.empty();) {
    const std::size_t blank = rest.find(' ');
    if (blank != 0) words.push_back(rest.substr(0, blank));
    rest = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
  if (argc < 4 || argc % 2 != 0 || runs <= 0) {
    std::fputs("usage: spawn_timer RUNS PROGRAM INPUT [PROGRAM INPUT]...\n", stderr);
    return 64;
  }
  const int programs = (argc - 2) / 2;
  auto program = [&](int p) { return argv[2 + 2 * p]; };
  auto input = [&](int p) { return argv[3 + 2 * p]; };
  std::vector<std::vector<double>> times(static_cast<std::size_t>(programs));
  const int warmup = std::max(1, runs / 10);
  for (int run = -warmup; run < runs; ++run) {
    for (int p = 0; p < programs; ++p) {
      const double ms = run_once(program(p), input(p));
      if (ms < 0) {
        std::fprintf(stderr, "spawn_timer: %s failed or did not exit with status 0\n", program(p));
        return 1;
      }
      if (run >= 0) times[static_cast<std::size_t>(p)].push_back(ms);
    }
  }
  for (int p = 0; p < programs; ++p) {
    std::vector<double>& t = times[static_cast<std::size_t>(p)];
    std::sort(t.begin(), t.end());
    const double mean = std::accumulate(t.begin(), t.end(), 0.0) / static_cast<double>(t.size());
    const std::size_t middle = t.size() / 2;
    const double median = t.size() % 2 ? t[middle] : (t[middle - 1] + t[middle]) / 2;
    std::printf("mean %.4f median %.4f min %.4f\n", mean, median, t.front());
  }
  return 0;
}
