#include "command/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <variant>

#include "command/command_output.h"
#include "command/command_streams.h"
#include "command/common_options.h"
#include "command/drawing_output.h"
#include "command/inputs_file.h"
#include "command/nearest_name.h"
#include "command/units.h"
#include "rules/arithmetic.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

std::string in_quotes(std::string_view text) { return "'" + std::string(text) + "'"; }

// An option written "--NAME=" with nothing after the sign: CLI11 would read
// it as "--NAME" and take the next word as its value. Words after "--" are
// no options.
const CLI::Option* empty_value(const CLI::App& app, std::span<const std::string> args) {
  for (const std::string& word : args) {
    if (word == "--") return nullptr;
    if (word.size() < 4 || word.rfind("--", 0) != 0 || word.back() != '=') continue;
    const CLI::Option* option = app.get_option_no_throw(word.substr(0, word.size() - 1));
    if (option != nullptr && option->get_type_size_max() > 0) return option;
  }
  return nullptr;
}

// An option that takes a value and was given more than once.
const CLI::Option* repeated_option(const CLI::App& app) {
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_type_size_max() > 0 && option->count() > 1) return option;
  }
  return nullptr;
}

std::string times_given(std::size_t count) { return count == 2 ? "twice" : std::to_string(count) + " times"; }

// One option that is missing, as the usage message names it.
std::string missing_option(const OptionShape& option) {
  if (option.kind == OptionKind::Word) return "--" + std::string(option.name) + " (" + option_wants(option) + ")";
  return "--" + std::string(option.name) + " " + std::string(option.unit.empty() ? "N" : option.unit) + " (" +
         std::string(option.help) + ")";
}

// "missing --NAME UNIT (what)", or for several "missing N options:" and one
// line each, in the order of the command's options.
std::string missing_options(std::span<const OptionShape> options, std::span<const std::size_t> missing) {
  if (missing.size() == 1) return "missing " + missing_option(options[missing.front()]);
  std::string message = "missing " + std::to_string(missing.size()) + " options:";
  for (const std::size_t index : missing) message += "\n  " + missing_option(options[index]);
  return message;
}

// The word a word option was given (or took by default); empty when it has
// none that is known.
std::string_view given_word(std::span<const OptionShape> options, const std::vector<ValueSet>& sets,
                            std::string_view name) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].name != name) continue;
    const float index = sets[i].at(0);
    return std::isnan(index) ? std::string_view() : options[i].words[static_cast<std::size_t>(index)];
  }
  return {};
}

std::optional<std::uint64_t> parse_count(std::string_view text) {
  std::uint64_t value = 0;
  if (text.empty() || text.size() > 12) return std::nullopt;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(ch - '0');
  }
  return value;
}

// "unknown option '--lenght'", with the nearest of the command's options
// when one is within two edits: "(did you mean '--length'?)".
std::string unknown_option(const CLI::App& app, std::string_view word) {
  std::string message = "unknown option " + in_quotes(word);
  std::string_view name = word.substr(0, word.find('='));
  name.remove_prefix(std::min(name.find_first_not_of('-'), name.size()));
  std::vector<std::string> known;
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& long_name : option->get_lnames()) known.push_back(long_name);
  }
  const std::vector<std::string_view> names(known.begin(), known.end());
  if (const auto nearest = nearest_name(name, names)) message += " (did you mean '--" + std::string(*nearest) + "'?)";
  return message;
}

// Where each common option's value goes: a flag into a bool, a value into text.
struct CommonTarget {
  std::string_view name;
  bool CommandArguments::*flag;
  std::optional<std::string> CommandArguments::*value;
};
constexpr CommonTarget kCommonTargets[] = {
    {"json", &CommandArguments::json, nullptr},     {"csv", &CommandArguments::csv, nullptr},
    {"print", &CommandArguments::print, nullptr},   {"schema", &CommandArguments::schema, nullptr},
    {"inputs", nullptr, &CommandArguments::inputs}, {"drawing", nullptr, &CommandArguments::drawing},
    {"tiles", nullptr, &CommandArguments::tiles},   {"accepted", &CommandArguments::accepted_only, nullptr},
    {"shard", nullptr, &CommandArguments::shard},
};

void add_common_option(CLI::App& app, const CommonOptionShape& shape, CommandArguments& parsed) {
  const auto target = std::find_if(std::begin(kCommonTargets), std::end(kCommonTargets),
                                   [&](const CommonTarget& t) { return t.name == shape.name; });
  if (target == std::end(kCommonTargets)) throw std::logic_error("no target for --" + std::string(shape.name));
  const std::string name = "--" + std::string(shape.name);
  if (target->flag != nullptr) {
    app.add_flag(name, parsed.*(target->flag), std::string(shape.help));
  } else {
    app.add_option(name, parsed.*(target->value), std::string(shape.help))->type_name(std::string(shape.value));
  }
}

}  // namespace

int usage_error(CommandStreams& streams, std::string_view command, std::string_view message) {
  streams.write_err("korvex " + std::string(command) + ": " + std::string(message) + "\nTry 'korvex " +
                    std::string(command) + " --help'\n");
  return 64;
}

std::optional<int> parse_command_line(CommandStreams& streams, std::string_view command, std::string_view summary,
                                      std::span<const OptionShape> options, std::span<const std::string> args,
                                      CommandArguments& parsed, CommonOptions common) {
  CLI::App app(std::string(summary), "korvex " + std::string(command));
  app.get_formatter()->column_width(34);
  std::vector<std::string> texts(options.size());
  std::vector<CLI::Option*> added(options.size());
  const std::unique_ptr<bool[]> flags(new bool[options.size()]());
  for (std::size_t i = 0; i < options.size(); ++i) {
    const OptionShape& option = options[i];
    const std::string name = "--" + std::string(option.name);
    std::string help(option.help);
    if (!option.only_with.option.empty()) {
      help += " (with --" + std::string(option.only_with.option) + " " + std::string(option.only_with.word) + ")";
    }
    if (option.kind == OptionKind::Flag) {
      // Into a bool, so that --flag=false says no as --flag=true says yes.
      added[i] = app.add_flag(name, flags[i], help);
      continue;
    }
    std::string type = option.kind == OptionKind::Word ? "WORD" : std::string(option.unit.empty() ? "N" : option.unit);
    if (option.kind == OptionKind::Word) {
      help += " (";
      for (std::size_t w = 0; w < option.words.size(); ++w) {
        help += (w == 0 ? "" : "|") + std::string(option.words[w]);
      }
      help += option.default_word >= 0 ? "; default " + std::string(option.words[option.default_word]) + ")" : ")";
    }
    added[i] = app.add_option(name, texts[i], help)->type_name(type);
  }
  for (const CommonOptionShape& shape : common_option_shapes(common)) add_common_option(app, shape, parsed);
  if (common.sweep) {
    app.footer(
        "A numeric option also takes a list a,b,c or a range FROM:TO:STEP: every combination\n"
        "is then computed, as CSV rows (or JSON Lines with --json).");
  }

  // The option whose value is empty is named as such, before CLI11 could
  // take the next word in its place.
  if (const CLI::Option* option = empty_value(app, args)) {
    return usage_error(streams, command, option->get_name() + " has an empty value");
  }
  // The words nothing takes are kept, in command-line order, so that the
  // first of them is named rather than an earlier word that reads the same.
  app.allow_extras();
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return write_standard_output(streams, app.help() + std::string(common.help_end));
  } catch (const CLI::ParseError& error) {
    if (const CLI::Option* option = repeated_option(app)) {
      return usage_error(streams, command, option->get_name() + " is given " + times_given(option->count()));
    }
    // An option without its value, or a flag given a value that is no yes or no.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr ||
        dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
      for (std::size_t i = 0; i < options.size(); ++i) {
        if (std::string(error.what()).find("--" + std::string(options[i].name)) != std::string::npos) {
          return usage_error(streams, command,
                             "--" + std::string(options[i].name) + " wants " + option_wants(options[i]));
        }
      }
    }
    return usage_error(streams, command, error.what());
  }
  if (const std::vector<std::string> extras = app.remaining(); !extras.empty()) {
    const std::string& word = extras.front();
    const bool option = !word.empty() && word[0] == '-';
    return usage_error(streams, command, option ? unknown_option(app, word) : "unexpected argument " + in_quotes(word));
  }

  parsed.texts.assign(options.size(), std::nullopt);
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (added[i]->count() == 0 || (options[i].kind == OptionKind::Flag && !flags[i])) continue;
    parsed.texts[i] = options[i].kind == OptionKind::Flag ? std::string() : texts[i];
  }
  if (parsed.inputs) {
    if (auto status = read_inputs_file(streams, command, options, *parsed.inputs, parsed.texts)) return status;
  }
  for (const CLI::Option* option : app.parse_order()) {
    const auto at = std::find(added.begin(), added.end(), option);
    if (at == added.end()) continue;
    const auto index = static_cast<std::size_t>(at - added.begin());
    if (std::find(parsed.order.begin(), parsed.order.end(), index) == parsed.order.end()) {
      parsed.order.push_back(index);
    }
  }
  return std::nullopt;
}

std::optional<int> check_command_values(CommandStreams& streams, std::string_view command,
                                        std::span<const OptionShape> options, const CommandArguments& parsed,
                                        CommandValues& values) {
  if (parsed.json && parsed.csv) return usage_error(streams, command, "--json and --csv exclude each other");
  values.sets.clear();
  values.sweep = parsed.accepted_only || parsed.shard.has_value();
  // Every option that is missing is named in one message. A value that is
  // wrong is named at once when no option before it is missing; after a
  // missing one the command cannot run anyway, and only the missing are named.
  std::vector<std::size_t> missing;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const OptionShape& option = options[i];
    const std::string flag = "--" + std::string(option.name);
    const std::optional<std::string>& text = parsed.texts[i];
    switch (option.kind) {
      case OptionKind::Flag: values.sets.emplace_back(text ? 1.f : 0.f); continue;
      case OptionKind::Word: {
        if (!text) {
          if (option.default_word < 0) {
            missing.push_back(i);
            values.sets.emplace_back(kNotComputed);
            continue;
          }
          values.sets.emplace_back(static_cast<float>(option.default_word));
          continue;
        }
        const auto at = std::find(option.words.begin(), option.words.end(), *text);
        if (at == option.words.end()) {
          if (!missing.empty()) {
            values.sets.emplace_back(kNotComputed);
            continue;
          }
          return usage_error(streams, command, flag + " wants " + option_wants(option) + ", not " + in_quotes(*text));
        }
        values.sets.emplace_back(static_cast<float>(at - option.words.begin()));
        continue;
      }
      case OptionKind::Number: break;
    }
    if (!text && (option.optional || !option.only_with.option.empty())) {
      values.sets.emplace_back(kNotComputed);  // needed or not by its word option, below
      continue;
    }
    if (!text) {
      missing.push_back(i);
      values.sets.emplace_back(kNotComputed);
      continue;
    }
    auto set = parse_value_set(*text, option.unit);
    std::optional<std::string> wrong_value;
    if (auto* wrong = std::get_if<std::string>(&set)) {
      wrong_value = flag + " wants " + option_wants(option) + ": " + in_quotes(*text) + " " + *wrong;
    } else if (auto* unit = std::get_if<WrongUnit>(&set)) {
      wrong_value =
          flag + " takes " + std::string(unit_kind_wants(unit_kind(option.unit))) + ": " + in_quotes(unit->piece);
    } else {
      const ValueSet& got = std::get<ValueSet>(set);
      if ((!option.may_be_negative && got.least() < 0) || (option.zero_refused && got.holds_zero())) {
        wrong_value = flag + " wants " + option_wants(option) + ", not " + in_quotes(*text);
      }
    }
    if (wrong_value) {
      if (missing.empty()) return usage_error(streams, command, *wrong_value);
      values.sets.emplace_back(kNotComputed);
      continue;
    }
    ValueSet& got = std::get<ValueSet>(set);
    values.sweep = values.sweep || got.is_sweep();
    values.sets.push_back(std::move(got));
  }

  // An option that belongs to one answer of a word option: needed (or for a
  // flag, allowed) with that answer, refused with any other.
  const std::size_t missing_before = missing.size();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const OptionShape& option = options[i];
    const WordAnswer& with = option.only_with;
    if (with.option.empty()) continue;
    const std::string_view word = given_word(options, values.sets, with.option);
    if (word.empty()) continue;  // the word option is missing or wrong itself
    const bool given = parsed.texts[i].has_value();
    if (word == with.word) {
      if (!given && option.kind == OptionKind::Number) missing.push_back(i);
    } else if (given && missing.empty()) {
      return usage_error(streams, command,
                         "--" + std::string(option.name) + " goes with --" + std::string(with.option) + " " +
                             std::string(with.word) + ", not " + std::string(word));
    }
  }
  if (!missing.empty()) {
    std::inplace_merge(missing.begin(), missing.begin() + static_cast<std::ptrdiff_t>(missing_before), missing.end());
    return usage_error(streams, command, missing_options(options, missing));
  }

  values.combinations = 1;
  for (const ValueSet& set : values.sets) {
    // Checked before the product, which could otherwise wrap.
    if (set.size() > kMostCombinations || values.combinations > kMostCombinations / set.size()) {
      return usage_error(streams, command, "the sweep has more than 10^12 combinations");
    }
    values.combinations *= set.size();
  }
  // A range finer than single precision would compute the same design more
  // than once; checked after the size, which bounds the work it takes.
  for (std::size_t i = 0; i < options.size(); ++i) {
    float repeated = 0;
    if (!values.sets[i].repeats(repeated)) continue;
    char shown[32];
    const std::string value(shown, std::to_chars(shown, shown + sizeof shown, repeated).ptr);
    return usage_error(streams, command,
                       "--" + std::string(options[i].name) + " wants " + option_wants(options[i]) + ": " +
                           in_quotes(*parsed.texts[i]) +
                           " has a STEP finer than single precision: two values in a row are both " + value);
  }
  if (parsed.print && values.sweep) return usage_error(streams, command, "--print prints one design, not a sweep");

  values.nesting.clear();
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (std::find(parsed.order.begin(), parsed.order.end(), i) == parsed.order.end()) values.nesting.push_back(i);
  }
  values.nesting.insert(values.nesting.end(), parsed.order.begin(), parsed.order.end());

  values.shard_index = 0;
  values.shard_count = 1;
  if (parsed.shard) {
    const std::string& shard = *parsed.shard;
    const std::size_t slash = shard.find('/');
    const auto k = slash == std::string::npos ? std::nullopt : parse_count(std::string_view(shard).substr(0, slash));
    const auto n = slash == std::string::npos ? std::nullopt : parse_count(std::string_view(shard).substr(slash + 1));
    if (!k || !n || *k < 1 || *k > *n) {
      return usage_error(streams, command, "--shard wants K/N with 1 <= K <= N, not " + in_quotes(shard));
    }
    values.shard_index = *k - 1;
    values.shard_count = *n;
  }
  return std::nullopt;
}

std::uint64_t shard_combinations(const CommandValues& values) {
  if (values.shard_index >= values.combinations) return 0;
  return (values.combinations - values.shard_index - 1) / values.shard_count + 1;
}

void combination_values(const CommandValues& values, std::uint64_t index, std::span<float> out) {
  for (auto at = values.nesting.rbegin(); at != values.nesting.rend(); ++at) {
    const ValueSet& set = values.sets[*at];
    const std::uint64_t size = set.size();
    out[*at] = set.at(size == 1 ? 0 : index % size);
    index = size == 1 ? index : index / size;
  }
}

CombinationWalk::CombinationWalk(const CommandValues& values, std::uint64_t first, std::uint64_t stride) {
  for (auto at = values.nesting.rbegin(); at != values.nesting.rend(); ++at) {
    const ValueSet& set = values.sets[*at];
    const std::uint64_t size = set.size();
    const std::uint64_t index = first % size;
    digits_.push_back({&set, *at, size, index, stride % size, set.at(index)});
    first /= size;
    stride /= size;
  }
}

void CombinationWalk::next(std::span<float> out) {
  for (const Digit& digit : digits_) out[digit.option] = digit.value;
  std::uint64_t carry = 0;
  for (Digit& digit : digits_) {
    const std::uint64_t add = digit.step + carry;
    if (add == 0) continue;
    // at, step < size and carry <= 1: the sum passes size at most once.
    digit.at += add;
    carry = digit.at >= digit.size ? 1 : 0;
    if (carry) digit.at -= digit.size;
    digit.value = digit.set->at(digit.at);
  }
}

}  // namespace korvex
