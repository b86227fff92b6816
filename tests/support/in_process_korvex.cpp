/*
 * Runs a command line within the test process and returns its result in the form used for a
 * separate process. Environment variables and the working directory belong to the whole process,
 * so guard objects save them first and put them back when the function is left, by return or by
 * exception. The command's output and files are collected by in-memory streams and copied into the
 * result.
 */
#include "support/in_process_korvex.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "command/command_streams.h"
#include "program/command_table.h"

namespace korvex::testing {
namespace {

// An environment variable as it was, put back on destruction.
class SavedVariable {
 public:
  explicit SavedVariable(std::string name) : name_(std::move(name)) {
    if (const char* value = std::getenv(name_.c_str())) value_ = value;
  }
  ~SavedVariable() {
    if (value_) {
      ::setenv(name_.c_str(), value_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  // A copy would restore the variable a second time, perhaps after later code had changed it.
  SavedVariable(const SavedVariable&) = delete;
  SavedVariable& operator=(const SavedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> value_;
};

// The working directory as it was, put back on destruction.
class SavedDirectory {
 public:
  explicit SavedDirectory(const std::string& to) {
    char here[PATH_MAX];
    if (::getcwd(here, sizeof here) == nullptr) throw std::runtime_error("getcwd failed");
    // Noted before the move. If the move fails, the constructor throws, the destructor does not
    // run, and the process is still where it was.
    path_ = here;
    if (::chdir(to.c_str()) != 0) throw std::runtime_error("cannot enter " + to);
  }
  ~SavedDirectory() {
    // Every later test would run in the wrong directory: stop the suite.
    if (::chdir(path_.c_str()) != 0) {
      std::perror("in-process korvex: cannot return to the working directory");
      std::abort();
    }
  }
  SavedDirectory(const SavedDirectory&) = delete;
  SavedDirectory& operator=(const SavedDirectory&) = delete;

 private:
  std::string path_;
};

// Splits at blanks, so a value can't contain one, and at the first "=" of each word: "A=1 B=x=y"
// gives A with "1" and B with "x=y". "A=" gives an empty value; a word without a name throws.
std::vector<std::pair<std::string, std::string>> assignments(const std::string& env) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t from = env.find_first_not_of(' ');
  while (from != std::string::npos) {
    const std::size_t end = env.find(' ', from);
    const std::string word = env.substr(from, end == std::string::npos ? std::string::npos : end - from);
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0) throw std::invalid_argument("not NAME=VALUE: " + word);
    pairs.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    from = end == std::string::npos ? std::string::npos : env.find_first_not_of(' ', end);
  }
  return pairs;
}

}  // namespace

ProcessRun run_korvex_in_process(const std::vector<std::string>& args, const std::string& dir, const std::string& env) {
  if (args.empty()) throw std::invalid_argument("a command line has at least one word");
  const auto added = assignments(env);
  // Held by pointer because the guards can't be copied or moved.
  std::vector<std::unique_ptr<SavedVariable>> saved;
  saved.push_back(std::make_unique<SavedVariable>("KORVEX_PRINTER"));
  // Everything is saved before anything is set, so a name given twice, or KORVEX_PRINTER named
  // again, still restores the original value.
  for (const auto& [name, value] : added) saved.push_back(std::make_unique<SavedVariable>(name));
  ::unsetenv("KORVEX_PRINTER");
  for (const auto& [name, value] : added) ::setenv(name.c_str(), value.c_str(), 1);

  // Declared after the variables' guards, so the directory is restored before them.
  const SavedDirectory inside(dir);
  MemoryStreams streams;
  ProcessRun run;
  run.status = run_command_words(args, streams);
  run.out = streams.out();
  run.err = streams.err();
  run.files = streams.files();
  return run;
}

}  // namespace korvex::testing
