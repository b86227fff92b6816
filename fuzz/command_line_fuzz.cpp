// The command line in-process: the input is split at line ends into the
// words after `korvex`, as a script would pass them. Kept for every input:
// the command ends with status 0, 64 (usage) or 65 (refused by a limit),
// without a crash or an exception, and it ends.
//
// Words that would make the run touch files or devices (--print, --drawing,
// --tiles, --inputs) are left out, and so are sweeps of more than a few
// thousand combinations, which are allowed to run long; a range counts as
// the values it is parsed to (a range that does not parse, or that repeats
// values, is a usage error at once).

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "command/value_set.h"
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
  std::uint64_t combinations = 1;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string word = text.substr(start, end - start);
    if (touches_files(word)) return 0;
    // The value of "--name=VALUE" as well as a word of its own.
    const std::size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
    const auto set = korvex::parse_value_set(equals == std::string::npos ? word : word.substr(equals + 1));
    if (const auto* values = std::get_if<korvex::ValueSet>(&set)) {
      // A range that repeats values is refused at once, whatever its size.
      float repeated = 0;
      if (!values->repeats(repeated)) combinations *= values->size();
    }
    if (combinations > 4096) return 0;
    words.push_back(std::move(word));
    start = end + 1;
  }
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int status = korvex::run_command_line(static_cast<int>(words.size()), argv.data());
  check(status == 0 || status == 64 || status == 65, "exit status " + std::to_string(status));
  return 0;
}
