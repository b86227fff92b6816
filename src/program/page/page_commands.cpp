// The command line's entry points in the browser page (the WebAssembly build
// only), beside the program's own main(), which the page calls for
// korvex.run(args):
// - korvex_redirect and korvex_end_redirect: standard input, output and error
//   to and from files, around a call of main(), so that a command's bytes are
//   kept apart exactly as a shell keeps them.
// - korvex_describe: every command of the command table with its options,
//   as JSON, for the page's forms; korvex_describe_with: one command with
//   words before its --help (--model field), for the designer.

#include <emscripten.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "command/command_line.h"
#include "command/data_format.h"
#include "command/option.h"
#include "program/command_table.h"

namespace korvex {
namespace {

bool redirect(const char* path, int fd, int flags) {
  const int opened = ::open(path, flags, 0644);
  if (opened < 0) return false;
  const bool moved = ::dup2(opened, fd) >= 0;
  ::close(opened);
  return moved;
}

const char* kind_name(OptionKind kind) {
  switch (kind) {
    case OptionKind::Number: return "number";
    case OptionKind::Word: return "word";
    case OptionKind::Flag: return "flag";
  }
  return "number";
}

// The options of the command whose --help is being asked for.
struct Described {
  std::string summary;
  std::vector<OptionShape> options;
  CommonOptions common;
  bool seen = false;
};
Described described;

void note_options(std::string_view, std::string_view summary, std::span<const OptionShape> options,
                  CommonOptions common) {
  described.summary = summary;
  described.options.assign(options.begin(), options.end());
  described.common = common;
  described.seen = true;
}

void append_option_json(std::string& out, const OptionShape& option) {
  out += "{\"name\":";
  append_json_string(out, option.name);
  out += ",\"key\":";
  append_json_string(out, option_key(option.name));
  out += ",\"kind\":";
  append_json_string(out, kind_name(option.kind));
  out += ",\"unit\":";
  append_json_string(out, option.unit);
  out += ",\"help\":";
  append_json_string(out, option.help);
  out += ",\"wants\":";
  append_json_string(out, option_wants(option));
  out += option.zero_refused ? ",\"zero_refused\":true" : ",\"zero_refused\":false";
  out += option.may_be_negative ? ",\"may_be_negative\":true" : ",\"may_be_negative\":false";
  out += ",\"words\":[";
  for (std::size_t i = 0; i < option.words.size(); ++i) {
    if (i > 0) out += ',';
    append_json_string(out, option.words[i]);
  }
  out += "],\"default_word\":";
  out += std::to_string(option.default_word);
  out += ",\"only_with\":";
  if (option.only_with.option.empty()) {
    out += "null";
  } else {
    out += "{\"option\":";
    append_json_string(out, option.only_with.option);
    out += ",\"word\":";
    append_json_string(out, option.only_with.word);
    out += '}';
  }
  out += option.optional ? ",\"optional\":true" : ",\"optional\":false";
  out += '}';
}

}  // namespace
}  // namespace korvex

extern "C" {

/// Standard input from `in`, output to `out`, error to `error` (files that
/// are made or emptied). Returns 0, or -1 when a file cannot be opened.
EMSCRIPTEN_KEEPALIVE int korvex_redirect(const char* in, const char* out, const char* error) {
  using namespace korvex;
  std::fflush(stdout);
  std::fflush(stderr);
  if (!redirect(in, STDIN_FILENO, O_RDONLY) || !redirect(out, STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC) ||
      !redirect(error, STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC)) {
    return -1;
  }
  std::clearerr(stdin);
  std::clearerr(stdout);
  std::clearerr(stderr);
  return 0;
}

/// Everything main() left in the C library's buffers reaches the files.
EMSCRIPTEN_KEEPALIVE void korvex_end_redirect() {
  std::fflush(stdout);
  std::fflush(stderr);
}

}  // extern "C"

namespace korvex {
namespace {

// The words of a command line, split at blanks.
std::vector<std::string> words_of(std::string_view line) {
  std::vector<std::string> words;
  while (!line.empty()) {
    const std::size_t blank = line.find(' ');
    if (blank != 0) words.emplace_back(line.substr(0, blank));
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  }
  return words;
}

// One command's object: what `korvex NAME WORDS... --help` parses and
// prints, where `extra` are words given before --help (--model field, say,
// whose options are a set of their own).
void append_described(std::string& out, std::string_view name, const std::vector<std::string>& extra,
                      const char* scratch) {
  std::vector<std::string> words{"korvex"};
  for (std::string& word : words_of(name)) words.push_back(std::move(word));
  const std::size_t word_count = words.size() - 1;
  words.insert(words.end(), extra.begin(), extra.end());
  words.emplace_back("--help");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  described = Described{};
  std::fflush(stdout);
  const int saved = ::dup(STDOUT_FILENO);
  std::string help;
  if (saved >= 0 && redirect(scratch, STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC)) {
    (void)run_command_line(static_cast<int>(argv.size() - 1), argv.data());
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    std::ifstream text(scratch, std::ios::binary);
    help.assign(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>());
  }
  if (saved >= 0) ::close(saved);

  out += "{\"name\":";
  append_json_string(out, name);
  out += ",\"words\":[";
  for (std::size_t i = 1; i <= word_count; ++i) {
    if (i > 1) out += ',';
    append_json_string(out, words[i]);
  }
  out += "],\"summary\":";
  append_json_string(out, described.summary);
  out += ",\"described\":";
  out += described.seen ? "true" : "false";
  out += described.common.print ? ",\"print\":true" : ",\"print\":false";
  out += described.common.sweep ? ",\"sweep\":true" : ",\"sweep\":false";
  out += described.common.drawing ? ",\"drawing\":true" : ",\"drawing\":false";
  out += ",\"options\":[";
  for (std::size_t i = 0; i < described.options.size(); ++i) {
    if (i > 0) out += ',';
    append_option_json(out, described.options[i]);
  }
  out += "],\"help\":";
  append_json_string(out, help);
  out += '}';
}

}  // namespace
}  // namespace korvex

extern "C" {

/// {"commands":[{"name", "words", "summary", "described", "print", "sweep",
/// "drawing", "options":[...], "help"}]}:
/// what `korvex NAME --help` parses and prints, for every command of the table.
/// `scratch` is a file for the help text.
EMSCRIPTEN_KEEPALIVE const char* korvex_describe(const char* scratch) {
  using namespace korvex;
  static std::string out;
  out = "{\"commands\":[";
  set_options_listener(note_options);
  bool first = true;
  for (const std::string_view name : command_names()) {
    if (!first) out += ',';
    first = false;
    append_described(out, name, {}, scratch);
  }
  set_options_listener(nullptr);
  out += "]}";
  return out.c_str();
}

/// The same object for one command with words before its --help (`extra`,
/// blank-separated: "--model field"), whose options may differ.
EMSCRIPTEN_KEEPALIVE const char* korvex_describe_with(const char* scratch, const char* name, const char* extra) {
  using namespace korvex;
  static std::string out;
  out.clear();
  set_options_listener(note_options);
  append_described(out, name, words_of(extra), scratch);
  set_options_listener(nullptr);
  return out.c_str();
}

}  // extern "C"
