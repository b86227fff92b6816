// The program's signal dispositions: the ending signals are only noted, and
// the signals of a failing write are ignored so that the write reports them.

#include "frame/signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "frame/program_stop.h"
#include "support/korvex_process.h"

namespace korvex {
namespace {

/// Runs `body` in a child process with the program's handlers installed and
/// returns how the child ended: its exit status, or 128 + a killing signal.
template <class Body>
int in_child(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    install_signal_handlers();
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(Signals, AWriteBeyondTheFileSizeLimitFailsWithEfbigInsteadOfKilling) {
  testing::TemporaryDirectory dir;
  const std::string path = dir.path() + "/printer";
  const int ended = in_child([&] {
    const rlimit limit{100, 100};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string bytes(150, 'x');
    if (write(fd, bytes.data(), bytes.size()) != 100) return 11;  // up to the limit
    if (write(fd, bytes.data(), bytes.size()) != -1) return 12;
    return errno == EFBIG ? 0 : 13;
  });
  EXPECT_EQ(ended, 0);  // 128 + SIGXFSZ (153) when the signal kills
}

TEST(Signals, AWriteToAPipeWithoutReaderFailsWithEpipeInsteadOfKilling) {
  const int ended = in_child([] {
    int ends[2];
    if (pipe(ends) != 0) return 10;
    close(ends[0]);
    if (write(ends[1], "x", 1) != -1) return 11;
    return errno == EPIPE ? 0 : 12;
  });
  EXPECT_EQ(ended, 0);
}

TEST(Signals, EndingSignalsAreNotedAndTurnIntoStops) {
  struct Case {
    int signal_number;
    int status;
  };
  for (const Case c : {Case{SIGINT, 130}, Case{SIGTERM, 143}, Case{SIGHUP, 129}}) {
    const int ended = in_child([&] {
      if (raise(c.signal_number) != 0) return 10;
      try {
        stop_on_pending_signal();
      } catch (const ProgramStop& stop) {
        return stop.exit_status() == c.status && take_pending_signal() == 0 ? 0 : 11;
      }
      return 12;
    });
    EXPECT_EQ(ended, 0) << c.signal_number;
  }
}

}  // namespace
}  // namespace korvex
