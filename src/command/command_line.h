#pragma once
// The options of one command as the command line gives them, parsed with
// CLI11, and their values made ready for one design or a sweep.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command/option.h"
#include "command/value_set.h"

namespace korvex {

class CommandStreams;

/// What the command line gave a command, before its values are checked.
struct CommandArguments {
  /// Per option, in the order of the command's options: the text given, or
  /// nothing when the option is absent; a flag that is present holds "".
  std::vector<std::optional<std::string>> texts;
  /// The indices of the given options, in the order they stand on the line.
  std::vector<std::size_t> order;
  bool json = false;
  bool csv = false;
  bool print = false;
  bool accepted_only = false;
  std::optional<std::string> shard;
  /// --inputs FILE: a design kept in a file, under the options given here.
  std::optional<std::string> inputs;
  /// --schema: print the JSON Schema of the command's --json output instead.
  bool schema = false;
  std::optional<std::string> drawing;  ///< --drawing FILE.svg, for a command that draws
  std::optional<std::string> tiles;    ///< --tiles a4|letter
};

/// The checked values: one value set per option, and the order of the sweep.
struct CommandValues {
  std::vector<ValueSet> sets;  ///< per option; a word's value is its index, a flag's 0 or 1
  /// The options from the outermost loop to the innermost (command-line order,
  /// the last one varying fastest); options not given come first, at one value.
  std::vector<std::size_t> nesting;
  std::uint64_t combinations = 1;
  bool sweep = false;             ///< a list, a range, --shard or --accepted: CSV or JSON Lines rows
  std::uint64_t shard_index = 0;  ///< K - 1 of --shard K/N
  std::uint64_t shard_count = 1;  ///< N
};

/// The most combinations a sweep may have.
inline constexpr std::uint64_t kMostCombinations = 1'000'000'000'000ULL;

/// The options a command has besides its own. --json and --csv are always
/// there; --print only where the section prints a hard copy; --accepted,
/// --shard and lists and ranges only where there are designs to sweep.
struct CommonOptions {
  bool print = true;
  bool sweep = true;
  bool drawing = false;  ///< --drawing and --tiles
  /// Text that ends --help after the options (a command's limits).
  std::string_view help_end = {};
};

/// Parses the words after the command's name. Returns an exit status when the
/// command line ends the command (0 after --help, 64 after a usage message on
/// standard error), nothing when the command should run. With `drawing` the
/// command also takes --drawing and --tiles.
std::optional<int> parse_command_line(CommandStreams& streams, std::string_view command, std::string_view summary,
                                      std::span<const OptionShape> options, std::span<const std::string> args,
                                      CommandArguments& parsed, CommonOptions common = {});

/// Checks every value against its option's rules and works out the sweep.
/// Returns 64 after a usage message, nothing when the values are good.
std::optional<int> check_command_values(CommandStreams& streams, std::string_view command,
                                        std::span<const OptionShape> options, const CommandArguments& parsed,
                                        CommandValues& values);

/// "korvex COMMAND: MESSAGE" and "Try 'korvex COMMAND --help'" on standard
/// error; returns 64.
int usage_error(CommandStreams& streams, std::string_view command, std::string_view message);

/// The number of combinations the shard computes: the indices i below the
/// sweep's count with i mod N = K - 1.
std::uint64_t shard_combinations(const CommandValues& values);

/// The values of combination `index` (0-based, in sweep order) into `out`.
void combination_values(const CommandValues& values, std::uint64_t index, std::span<float> out);

/// The combinations of a sweep in order, from index `first` on, each `stride`
/// indices after the one before (a shard's), with no division per
/// combination: the index is held as one digit per option, the innermost
/// first, and moves on as an odometer does.
class CombinationWalk {
 public:
  CombinationWalk(const CommandValues& values, std::uint64_t first, std::uint64_t stride);
  /// The values of the current combination into `out` (as combination_values
  /// gives them), then on to the next. Past the last combination the digits
  /// wrap around: the caller counts the combinations.
  void next(std::span<float> out);

 private:
  struct Digit {
    const ValueSet* set;
    std::size_t option;
    std::uint64_t size;
    std::uint64_t at;    ///< the value's index in its set
    std::uint64_t step;  ///< this digit of the stride
    float value;         ///< set->at(at)
  };
  std::vector<Digit> digits_;
};

}  // namespace korvex
