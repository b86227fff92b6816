#pragma once
// The options of a command, one per question of its section: what each is
// called, what it takes and what it refuses before anything is computed.

#include <span>
#include <string>
#include <string_view>

namespace korvex {

enum class OptionKind {
  Number,  ///< a number by the dialogue's number rules, or a list or range of them
  Word,    ///< one of the words that stand for a menu answer
  Flag,    ///< present or not
};

/// One answer of a word option: its option's name and the word.
struct WordAnswer {
  std::string_view option;  ///< empty: no answer named
  std::string_view word;
};

struct OptionShape {
  std::string_view name;  ///< the option is --name
  OptionKind kind = OptionKind::Number;
  std::string_view unit = {};  ///< as --help shows it: "IN", "KHZ", "UF"; empty for a count
  std::string_view help = {};  ///< what the value is, in a few words
  /// The dialogue takes 0 as "abandon" here: a command refuses it.
  bool zero_refused = false;
  /// A quantity that can be negative (Ohm's law keeps signed values).
  bool may_be_negative = false;
  /// Word: the choices in the menu's order; the value is the index.
  std::span<const std::string_view> words = {};
  /// Word: the index taken when the option is not given; -1 when it must be.
  int default_word = -1;
  /// The option belongs to this answer of a word option, as a question the
  /// dialogue asks only after that answer: with it the option is needed (a
  /// number) or allowed (a flag); with any other answer it is refused. A
  /// number that is not given is then kNotComputed (null in JSON).
  WordAnswer only_with = {};
  /// A number that may be left out: it is then kNotComputed (null in JSON),
  /// and the design takes its own value in its place.
  bool optional = false;
};

/// The option's key in JSON and CSV: its name with "_" for "-".
std::string option_key(std::string_view name);

/// What the option wants, for a usage message: "a positive number (IN)".
std::string option_wants(const OptionShape& option);

}  // namespace korvex
