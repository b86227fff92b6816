// The command line in-process: the input is split at line ends into the
// words after `korvex`, as a script would pass them. Kept for every input:
// the command ends with status 0, 64 (usage) or 65 (refused by a limit),
// without a crash or an exception, and it ends.
//
// Words that would make the run touch files or devices (--print, --drawing,
// --tiles, --inputs) are left out, and so are ranges and sweeps of more than
// a few thousand combinations, which are allowed to run long.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "program/command_table.h"

namespace {

using korvex::fuzz::check;

bool touches_files(const std::string& word) {
  for (const char* option : {"--print", "--drawing", "--tiles", "--inputs"}) {
    if (word.rfind(option, 0) == 0) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Standard output goes nowhere; run with -close_fd_mask=2 for standard error.
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, 1);
  ::setenv("KORVEX_PRINTER", "/dev/null", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"korvex"};
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t combinations = 1;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string word = text.substr(start, end - start);
    if (touches_files(word) || word.find(':') != std::string::npos) return 0;
    combinations *= 1 + static_cast<std::size_t>(std::count(word.begin(), word.end(), ','));
    if (combinations > 4096) return 0;
    words.push_back(std::move(word));
    start = end + 1;
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int status = korvex::run_command_line(static_cast<int>(words.size()), argv.data());
  check(status == 0 || status == 64 || status == 65, "exit status " + std::to_string(status));
  return 0;
}
