#pragma once
// Where a command writes: its standard output, its standard error and the
// files it writes beside them (a drawing and its pages), behind one small
// type. The program writes the file descriptors; a test keeps everything in
// memory, and the page its standard output and error, to run the command
// in-process.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "command/output_files.h"

namespace korvex {

class CommandStreams {
 public:
  virtual ~CommandStreams() = default;
  /// Writes `text` to standard output whole. Throws WriteFailure.
  virtual void write_out(std::string_view text) = 0;
  /// Writes `text` to standard error (a failure there has nowhere to go).
  virtual void write_err(std::string_view text) = 0;
  /// Writes `files` each whole or not at all (see write_files_whole).
  virtual std::optional<FileFailure> write_files(std::span<const OutputFile> files) = 0;
  /// True when standard error is a terminal that standard output is not,
  /// where a long sweep shows its progress line.
  virtual bool progress_shown() const = 0;
  /// The last check of standard output once the command has ended with
  /// `status`: the status to end with.
  virtual int finish(int status) = 0;
};

/// The program's own descriptors 1 and 2 and the file system.
class DescriptorStreams final : public CommandStreams {
 public:
  /// Once a SIGINT, SIGTERM or SIGHUP is pending, only what standard output
  /// takes without waiting is written: the rest is dropped, and WriteFailure
  /// holds the signal.
  void write_out(std::string_view text) override;
  void write_err(std::string_view text) override;
  std::optional<FileFailure> write_files(std::span<const OutputFile> files) override;
  bool progress_shown() const override;
  /// See finish_standard_output.
  int finish(int status) override;
};

/// Standard output and standard error kept in memory; what becomes of the
/// files is the kind's own.
class KeptStreams : public CommandStreams {
 public:
  void write_out(std::string_view text) override { out_ += text; }
  void write_err(std::string_view text) override { err_ += text; }
  bool progress_shown() const override { return false; }
  int finish(int status) override { return status; }

  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }

 protected:
  std::string out_;
  std::string err_;
};

/// Everything kept in memory: standard output, standard error, and each
/// file by the name it was written under (the last text written to it).
class MemoryStreams final : public KeptStreams {
 public:
  std::optional<FileFailure> write_files(std::span<const OutputFile> files) override;

  const std::map<std::string, std::string>& files() const { return files_; }

 private:
  std::map<std::string, std::string> files_;
};

/// Standard output and standard error kept in memory, and files written to
/// the file system as the program writes them (a drawing replaced whole, a
/// device written through). A file that names standard output or error
/// (/dev/stdout, /dev/fd/2, ...) joins what is kept there, where the program
/// would write it on its descriptor.
class CapturedStreams final : public KeptStreams {
 public:
  /// The named descriptors' texts are kept once every other file is written;
  /// on a failure none is.
  std::optional<FileFailure> write_files(std::span<const OutputFile> files) override;
};

}  // namespace korvex
