#pragma once
// The built program as a child process the test holds on to: started with
// its standard output on a descriptor of the test's choosing, waited for
// until it blocks (in a write to a full pipe, in the open of a FIFO), sent a
// signal, and reaped under a guard that stops a program which hangs.

#include <sys/types.h>

#include <string>
#include <vector>

namespace korvex::testing {

struct SpawnOptions {
  int stdout_fd = -1;         ///< -1: /dev/null
  std::string stdout_path;    ///< opened for writing (created, emptied) instead, when not empty
  std::string stderr_path;    ///< standard error, when not empty (otherwise /dev/null)
  long file_size_limit = -1;  ///< RLIMIT_FSIZE in bytes; -1 for none
};

/// Starts `korvex ARGS...` with standard input from /dev/null.
pid_t spawn_korvex(const std::vector<std::string>& args, const SpawnOptions& options);

/// True once the child runs the program (not the test's fork) and sleeps:
/// it waits on something. False when it did not within the guard's time.
bool wait_until_blocked(pid_t child);

/// The exit status (128 + the signal for a child a signal ended), or -1 when
/// the child had not ended within the guard's time and was killed.
int reap(pid_t child);

}  // namespace korvex::testing
