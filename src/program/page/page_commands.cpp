// The command line's entry points in the browser page (the WebAssembly build
// only), for korvex.run(args) and the page's forms:
// - korvex_run: `korvex WORDS...` run in this instance. With words, the
//   command table runs them (a command, --help, --version, a refusal), its
//   standard output and error kept in memory and its files written to the
//   page's file system, where the page reads them back; with none, the
//   dialogue in stream mode over the given input, as in a pipe.
// - korvex_output and korvex_output_size: the last run's standard output
//   (1) or standard error (2), kept until the next run.
// - korvex_describe: the program's description (korvex --describe), every
//   command of the command table with its options, for the page's forms.

#include <emscripten.h>
#include <unistd.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "command/command_streams.h"
#include "program/command_table.h"
#include "program/page/page_stream_dialogue.h"
#include "program/program_description.h"

namespace korvex {
namespace {

// The last run's streams, kept for the page to read back.
std::unique_ptr<CapturedStreams>& last_run() {
  static std::unique_ptr<CapturedStreams> streams;
  return streams;
}

const std::string* output_of(int descriptor) {
  const CapturedStreams* streams = last_run().get();
  if (streams == nullptr) return nullptr;
  if (descriptor == STDOUT_FILENO) return &streams->out();
  if (descriptor == STDERR_FILENO) return &streams->err();
  return nullptr;
}

}  // namespace
}  // namespace korvex

extern "C" {

/// Runs the `count` words (the command line after the program's name), or
/// with none the dialogue over the `input_size` bytes at `input`; returns the
/// exit status. A command reads no standard input: `input` is the dialogue's.
EMSCRIPTEN_KEEPALIVE int korvex_run(int count, const char* const* words, const char* input, std::size_t input_size) {
  using namespace korvex;
  std::unique_ptr<CapturedStreams>& streams = last_run();
  streams.reset();  // the previous run's output first: a large sweep's is megabytes
  streams = std::make_unique<CapturedStreams>();
  if (count <= 0) return run_stream_dialogue(std::string_view(input, input_size), *streams);
  return run_command_words(std::vector<std::string>(words, words + count), *streams);
}

/// The last run's standard output (1) or standard error (2), which holds
/// korvex_output_size bytes; null for any other descriptor.
EMSCRIPTEN_KEEPALIVE const char* korvex_output(int descriptor) {
  const std::string* text = korvex::output_of(descriptor);
  return text == nullptr ? nullptr : text->data();
}

EMSCRIPTEN_KEEPALIVE std::size_t korvex_output_size(int descriptor) {
  const std::string* text = korvex::output_of(descriptor);
  return text == nullptr ? 0 : text->size();
}

/// The program's description, as `korvex --describe` prints it.
EMSCRIPTEN_KEEPALIVE const char* korvex_describe() {
  static const std::string description = korvex::program_description();
  return description.c_str();
}

}  // extern "C"
