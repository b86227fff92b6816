#pragma once
// Runs the built program as a separate process in stream mode, as a script
// would: input from a file, standard output and error captured, under a
// timeout guard so that a program that hangs fails the test instead of
// stopping the suite.

#include <map>
#include <string>
#include <vector>

namespace korvex::testing {

struct ProcessRun {
  /// The exit status, or 128 + the signal that ended the program.
  int status = -1;
  /// True when the guard had to stop the program: it hung.
  bool hung = false;
  std::string out;
  std::string err;
  /// The files a command run in-process wrote, by name (see
  /// run_korvex_in_process); a process writes its files to the disk.
  std::map<std::string, std::string> files;
};

/// Runs the program with `input` on standard input, in directory `dir`, with
/// KORVEX_PRINTER unset and then the environment additions `env` (shell
/// words such as "KORVEX_PRINTER=/dev/full"). `wrapper` is a command that
/// runs the program (e.g. "prlimit --fsize=1500").
ProcessRun run_korvex(const std::string& input, const std::string& dir, const std::string& env = "",
                      const std::string& wrapper = "");

/// Runs the program with the command-line words `args` (each passed as one
/// word), standard input empty, in directory `dir`, with KORVEX_PRINTER unset
/// and then the environment additions `env`.
ProcessRun run_korvex_command(const std::vector<std::string>& args, const std::string& dir,
                              const std::string& env = "");

/// Standard error without the suggestion lines a refusal's message is
/// followed by ("  try --length 21.5 (...)"): the section's own words.
std::string refusal_message(const std::string& err);

/// A single design's JSON line without its "suggestions", the last member of
/// a refused design's object: what a sweep's row holds for the same design.
std::string json_without_suggestions(const std::string& json);

/// The whole contents of a file ("" when there is none).
std::string read_file(const std::string& path);

/// A new empty directory under /tmp, removed by the destructor.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace korvex::testing
