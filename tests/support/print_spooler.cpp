/*
 * Stands in for a print command with a shell script that stores each job as a numbered file. A job
 * gets its final name by a rename once its input has ended, so the reader, which counts up from 1
 * to the first missing name, does not pick up a job still being written.
 */
#include "support/print_spooler.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/korvex_process.h"

namespace korvex::testing {

std::string write_spooler_script(const std::string& dir) {
  std::string path = dir + "/spool";
  std::ofstream(path) << "#!/bin/sh\n"
                         "n=1\n"
                         "while [ -e \"$1/job$n\" ] || [ -e \"$1/job$n.part\" ]; do n=$((n + 1)); done\n"
                         "cat >\"$1/job$n.part\" || exit 99\n"
                         "mv \"$1/job$n.part\" \"$1/job$n\"\n"
                         "echo \"request id is test-$n (1 file(s))\"\n"
                         "exit \"$2\"\n";
  ::chmod(path.c_str(), 0755);
  return path;
}

std::string spooler_printer(const std::string& dir, int status) {
  return "|" + write_spooler_script(dir) + " " + dir + " " + std::to_string(status);
}

std::vector<std::string> spooled_jobs(const std::string& dir) {
  std::vector<std::string> jobs;
  for (int n = 1; std::filesystem::exists(dir + "/job" + std::to_string(n)); ++n) {
    jobs.push_back(read_file(dir + "/job" + std::to_string(n)));
  }
  return jobs;
}

bool no_child_left() {
  int status = 0;
  // With WNOHANG a running child gives 0 and an ended one its pid, and both count as left; ECHILD
  // means there is none.
  return ::waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

}  // namespace korvex::testing
