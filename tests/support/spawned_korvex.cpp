/*
 * Starts the built binary in a forked child with its standard streams redirected, then lets the
 * test watch and collect it. The pid is what passes between the functions: the wait polls /proc
 * until the child has become the binary and sleeps, and the reaping turns its wait status into one
 * int. Both polls give up at the same guard. Reaping comes last, since after it the pid no longer
 * belongs to the child.
 */
#include "support/spawned_korvex.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace korvex::testing {
namespace {

// Far more than any child needs; reached only by a program that hangs.
constexpr auto kGuard = std::chrono::seconds(30);
constexpr auto kPoll = std::chrono::milliseconds(5);

std::string process_file(pid_t child, const char* name) {
  std::ifstream in("/proc/" + std::to_string(child) + "/" + name);
  std::string text;
  std::getline(in, text);
  return text;
}

}  // namespace

pid_t spawn_korvex(const std::vector<std::string>& args, const SpawnOptions& options) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int in = ::open("/dev/null", O_RDONLY);
  ::dup2(in, 0);
  int out = options.stdout_fd;
  if (!options.stdout_path.empty()) out = ::open(options.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Catches both the default descriptor of -1 and a path that could not be opened.
  if (out < 0) out = ::open("/dev/null", O_WRONLY);
  ::dup2(out, 1);
  const int err = options.stderr_path.empty() ? ::open("/dev/null", O_WRONLY)
                                              : ::open(options.stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(err, 2);
  if (options.file_size_limit >= 0) {
    const rlimit limit{static_cast<rlim_t>(options.file_size_limit), static_cast<rlim_t>(options.file_size_limit)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  std::vector<char*> argv{const_cast<char*>("korvex")};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execv(KORVEX_BINARY, argv.data());
  ::_exit(127);
}

bool wait_until_blocked(pid_t child) {
  char binary[PATH_MAX];
  // The exe link in /proc holds a resolved path, so the configured one is resolved too before the
  // two are compared.
  if (::realpath(KORVEX_BINARY, binary) == nullptr) return false;
  const auto end = std::chrono::steady_clock::now() + kGuard;
  const std::string exe = "/proc/" + std::to_string(child) + "/exe";
  while (std::chrono::steady_clock::now() < end) {
    char target[PATH_MAX];
    const ssize_t n = ::readlink(exe.c_str(), target, sizeof target - 1);
    // The state is the field after the command's name in parentheses.
    const std::string stat = process_file(child, "stat");
    // The name may hold a ")" itself, so the last one counts: in "12 (a) b) S 1" the state stands
    // two places after it.
    const std::size_t close = stat.rfind(')');
    if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == binary && close != std::string::npos &&
        close + 2 < stat.size() && stat[close + 2] == 'S') {
      return true;
    }
    std::this_thread::sleep_for(kPoll);
  }
  return false;
}

int reap(pid_t child) {
  const auto end = std::chrono::steady_clock::now() + kGuard;
  int raw = 0;
  while (::waitpid(child, &raw, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &raw, 0);
      return -1;
    }
    std::this_thread::sleep_for(kPoll);
  }
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  // A child ended by SIGTERM (15) gives 143, as a shell reports it.
  return WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
}

}  // namespace korvex::testing
