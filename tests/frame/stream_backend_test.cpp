// Stream mode's output: gathered in large blocks while input is waiting, and
// all of it out before the program waits for a line or ends.

#include "frame/stream_backend.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "frame/console.h"
#include "frame/hard_copy.h"
#include "frame/program_stop.h"
#include "frame/signals.h"
#include "program/program.h"
#include "support/session.h"

namespace korvex {
namespace {

/// Keeps every write apart, to count them.
class CountingSink : public ByteSink {
 public:
  void write(std::string_view bytes) override { writes.emplace_back(bytes); }
  std::string text() const {
    std::string all;
    for (const std::string& w : writes) all += w;
    return all;
  }
  std::vector<std::string> writes;
};

/// A session of secondary coil designs, each with its report and closing
/// prompt, then back to the main menu and out.
std::string designs_input(int count) {
  std::string input = "1\n";
  for (int i = 1; i < count; ++i) input += "20\n5\n24\nn\ny\n";
  return input + "20\n5\n24\nn\nn\n12\n";
}

int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(StreamOutput, WaitingInputGetsNoWritePerRowOrQuestionOnlyLargeBlocks) {
  testing::StringLineSource input(designs_input(100));
  CountingSink output;
  testing::MemoryPrinter printer;
  {
    StreamBackend backend(input, output);
    ASSERT_EQ(run_program(backend, printer), 0);
  }
  const std::string text = output.text();
  ASSERT_EQ(count_of(text, "The secondary inductance is approximately"), 100);
  ASSERT_EQ(count_of(text, "DO ANOTHER? Y OR N\n"), 100);
  // 501 questions and thousands of rows, all answered from waiting input:
  // every write but the last is a whole block, so there are as few as can be.
  ASSERT_GT(text.size(), 2 * StreamBackend::kOutputBlock);
  EXPECT_EQ(output.writes.size(), text.size() / StreamBackend::kOutputBlock + 1);
  for (std::size_t i = 0; i + 1 < output.writes.size(); ++i) {
    EXPECT_GE(output.writes[i].size(), StreamBackend::kOutputBlock) << "write " << i;
  }
}

/// Lines typed one at a time: none is waiting when a question is asked. It
/// notes what had reached the output each time the program waits for one.
class TypedLineSource : public LineSource {
 public:
  TypedLineSource(std::string text, const CountingSink& output) : lines_(std::move(text)), output_(output) {}
  std::optional<std::string> read_line() override {
    seen_at_wait.push_back(output_.text());
    return lines_.read_line();
  }
  std::optional<char> read_key() override { return lines_.read_key(); }
  bool line_waiting() const override { return false; }

  std::vector<std::string> seen_at_wait;

 private:
  testing::StringLineSource lines_;
  const CountingSink& output_;
};

TEST(StreamOutput, EverythingWrittenIsOutBeforeTheProgramWaitsForALineAndAtTheEnd) {
  CountingSink output;
  TypedLineSource input(designs_input(2), output);
  testing::MemoryPrinter printer;
  {
    StreamBackend backend(input, output);
    ASSERT_EQ(run_program(backend, printer), 0);
  }
  // Menu choice, two designs of five answers each, choice 12.
  ASSERT_EQ(input.seen_at_wait.size(), 12u);
  for (std::size_t i = 0; i < input.seen_at_wait.size(); ++i) {
    const std::string& seen = input.seen_at_wait[i];
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.substr(seen.size() - 2), "? ") << "wait " << i;
  }
  EXPECT_EQ(count_of(input.seen_at_wait[4], "The secondary inductance is approximately"), 1);
  // One write per wait, and the last one when the program ends.
  EXPECT_EQ(output.writes.size(), input.seen_at_wait.size() + 1);
  EXPECT_EQ(output.text().substr(output.text().size() - 6), "? 12\n\f");
}

// On a terminal the typed line and its line end are on the screen already,
// echoed by the terminal; the screen model still holds the line.
TEST(StreamInput, ALineTypedOnATerminalIsNotWrittenAgainNorItsLineEnd) {
  const std::string long_line(100, '7');
  const struct {
    std::string typed;
    bool echo;
    std::string output;
  } cases[] = {
      {"12", true, "QUESTION\n? 12\nNEXT\n"},
      {"12", false, "QUESTION\n? NEXT\n"},
      {"", false, "QUESTION\n? NEXT\n"},
      // A line longer than the row wraps in the model, not in the output.
      {long_line, false, "QUESTION\n? NEXT\n"},
      {long_line, true, "QUESTION\n? " + long_line.substr(0, 78) + "\n" + long_line.substr(78) + "\nNEXT\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + (c.echo ? ", echoed" : ", not echoed"));
    testing::StringLineSource input(c.typed + "\n");
    testing::StringByteSink output;
    testing::MemoryPrinter device;
    HardCopy printer(device);
    std::string answer;
    std::string row_two;
    {
      StreamBackend backend(input, output, c.echo);
      Console con(backend, printer);
      con.line("QUESTION");
      answer = con.ask_answer();
      con.line("NEXT");
      row_two = con.screen().row_trimmed(2);
    }
    EXPECT_EQ(answer, c.typed);
    const std::string shown = ("? " + c.typed).substr(0, 80);
    EXPECT_EQ(row_two, shown.substr(0, shown.find_last_not_of(' ') + 1));
    EXPECT_EQ(output.text, c.output);
  }
}

TEST(StreamInput, ALineRefusedOnATerminalGetsRedoFromStartOnTheNextRow) {
  testing::StringLineSource input("abc\n5\n");
  testing::StringByteSink output;
  testing::MemoryPrinter device;
  HardCopy printer(device);
  {
    StreamBackend backend(input, output, false);
    Console con(backend, printer);
    EXPECT_EQ(con.ask_number(), 5.0f);
    con.line("DONE");
  }
  EXPECT_EQ(output.text, "? Redo from start\n? DONE\n");
}

// Ctrl-C while a line is awaited (a break at a question, with TERM=dumb or
// piped input): the read is cut short by the signal, and the stop sequence's
// key read after it waits for a key that comes, never takes the room the
// interrupted read had made. Run in a child, which gets the program's handlers.
TEST(StreamInput, AKeyReadAfterABreakAtAQuestionIsTheKeyTyped) {
  const pid_t child = fork();
  if (child == 0) {
    install_signal_handlers();
    int ends[2];
    if (pipe(ends) != 0) _exit(10);
    FdLineSource input(ends[0]);
    std::atomic<bool> broken{false};
    const pthread_t reader = pthread_self();
    // Signals until the read has ended with its break: one of them finds it
    // blocked in read().
    std::thread breaker([&] {
      while (!broken) {
        pthread_kill(reader, SIGINT);
        std::this_thread::yield();
      }
    });
    int result = 11;
    try {
      (void)input.read_line();
    } catch (const ProgramStop& stop) {
      result = stop.kind() == ProgramStop::Kind::Break ? 0 : 12;
    }
    broken = true;
    breaker.join();
    (void)take_pending_signal();
    if (result != 0) _exit(result);
    if (write(ends[1], "k\n", 2) != 2) _exit(13);
    const std::optional<char> key = input.read_key();
    _exit(key == 'k' ? 0 : 14);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "11: no break, 12: another stop, 14: the key was not 'k'";
}

}  // namespace
}  // namespace korvex
