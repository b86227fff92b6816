/*
 * Runs the built program through the shell and gathers its status and output from files in the
 * caller's directory. Dialogue input goes through a file, while command words are quoted one by
 * one; both ways end in the same helper, which waits for the run and reads the files back. Further
 * helpers manage the temporary directory and strip suggestions from error text and JSON.
 */
#include "support/korvex_process.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace korvex::testing {
namespace {

// Far more than any run needs; reached only by a program that hangs.
constexpr int kGuardSeconds = 30;
// timeout(1)'s status when it had to stop the command.
constexpr int kTimedOut = 124;

}  // namespace

// A file that can't be opened reads as empty text, with no error.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

// A word for the shell, in single quotes.
std::string shell_word(const std::string& word) {
  std::string quoted = "'";
  for (const char ch : word) {
    if (ch == '\'') {
      // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += ch;
    }
  }
  return quoted + "'";
}

ProcessRun finish_run(const std::string& dir, const std::string& command) {
  const int raw = std::system(command.c_str());
  ProcessRun run;
  if (WIFEXITED(raw)) {
    run.status = WEXITSTATUS(raw);
  } else if (WIFSIGNALED(raw)) {
    // The shell's convention for a signal: SIGKILL, 9, gives 137.
    run.status = 128 + WTERMSIG(raw);
  }
  // 137 counts as well, since a command that outlives the first signal is killed five seconds
  // later.
  run.hung = run.status == kTimedOut || run.status == 128 + SIGKILL;
  run.out = read_file(dir + "/out.txt");
  run.err = read_file(dir + "/err.txt");
  return run;
}

}  // namespace

ProcessRun run_korvex(const std::string& input, const std::string& dir, const std::string& env,
                      const std::string& wrapper) {
  // The temporary stream is closed at the end of this statement, so the input is complete before
  // the shell starts.
  std::ofstream(dir + "/input.txt", std::ios::binary) << input;
  // KORVEX_PRINTER is removed before the additions apply, so env can set it anew. Both env and
  // wrapper go in unquoted, for the shell to split into words.
  return finish_run(dir, "cd '" + dir + "' && exec timeout -k 5 " + std::to_string(kGuardSeconds) +
                             " env -u KORVEX_PRINTER " + env + " " + wrapper +
                             " '" KORVEX_BINARY "' <input.txt >out.txt 2>err.txt");
}

ProcessRun run_korvex_command(const std::vector<std::string>& args, const std::string& dir, const std::string& env) {
  std::string words;
  for (const std::string& arg : args) words += " " + shell_word(arg);
  return finish_run(dir, "cd '" + dir + "' && exec timeout -k 5 " + std::to_string(kGuardSeconds) +
                             " env -u KORVEX_PRINTER " + env + " '" KORVEX_BINARY "'" + words +
                             " </dev/null >out.txt 2>err.txt");
}

TemporaryDirectory::TemporaryDirectory() {
  char pattern[] = "/tmp/korvex-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's, which is why the pattern is a writable array.
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string refusal_message(const std::string& err) {
  std::string kept;
  std::size_t from = 0;
  while (from < err.size()) {
    std::size_t end = err.find('\n', from);
    end = end == std::string::npos ? err.size() : end + 1;
    const std::string_view line(err.data() + from, end - from);
    // Kept lines retain their line ends; the two kinds of suggestion line are told by how they
    // begin.
    if (!line.starts_with("  try --") && !line.starts_with("  no value of one option")) kept += line;
    from = end;
  }
  return kept;
}

std::string json_without_suggestions(const std::string& json) {
  const std::size_t at = json.rfind(",\"suggestions\":[");
  if (at == std::string::npos) return json;
  const std::size_t end = json.rfind("]}");
  // Resumes at the closing brace: {"a":1,"suggestions":["x"]} becomes {"a":1}.
  return json.substr(0, at) + json.substr(end + 1);
}

}  // namespace korvex::testing
