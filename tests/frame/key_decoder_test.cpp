// The terminal's bytes as keys, fed one byte at a time: each keystroke comes
// out at its last byte and not before, unknown sequences are dropped whole,
// and a lone Esc is known only when the escape delay runs out.

#include "frame/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvex {
namespace {

using Kind = Key::Kind;

const Key kNone = Key::of(Kind::None);

Key key(Kind kind) { return Key::of(kind); }
Key ch(char c) { return Key::character(c); }

/// What the decoder makes of `bytes`, where "|" stands for the escape delay
/// running out with no byte (expire()). Each element is the keys that one
/// byte or one expiry gave, so the test sees when every key came.
std::vector<std::vector<Key>> decode_steps(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<std::vector<Key>> steps;
  for (const char byte : bytes) {
    std::vector<Key> keys;
    if (byte == '|') {
      decoder.expire(keys);
    } else {
      decoder.feed(static_cast<unsigned char>(byte), keys);
    }
    steps.push_back(keys);
  }
  return steps;
}

/// All the keys of `bytes`, in order.
std::vector<Key> decode(std::string_view bytes) {
  std::vector<Key> all;
  for (const std::vector<Key>& step : decode_steps(bytes)) all.insert(all.end(), step.begin(), step.end());
  return all;
}

std::string describe(const std::vector<Key>& keys) {
  std::string text;
  for (const Key& k : keys) {
    if (!text.empty()) text += ' ';
    text += k.kind == Kind::Char ? std::string("'") + k.ch + "'" : std::to_string(static_cast<int>(k.kind));
  }
  return "[" + text + "]";
}

struct SequenceCase {
  const char* name;
  std::string bytes;
  Key key;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

std::string case_name(const ::testing::TestParamInfo<SequenceCase>& param) { return param.param.name; }

class OneSequence : public ::testing::TestWithParam<SequenceCase> {};

// A whole sequence is one keystroke, complete at its last byte: nothing comes
// out before it and the decoder waits for no more after it.
TEST_P(OneSequence, GivesItsKeyAtItsLastByteAndNothingBefore) {
  const SequenceCase& c = GetParam();
  KeyDecoder decoder;
  std::vector<Key> keys;
  for (std::size_t i = 0; i + 1 < c.bytes.size(); ++i) {
    decoder.feed(static_cast<unsigned char>(c.bytes[i]), keys);
    ASSERT_TRUE(keys.empty()) << "a key after byte " << i << ": " << describe(keys);
    ASSERT_TRUE(decoder.pending()) << "no sequence open after byte " << i;
  }
  decoder.feed(static_cast<unsigned char>(c.bytes.back()), keys);
  EXPECT_EQ(keys, std::vector<Key>{c.key}) << describe(keys);
  EXPECT_FALSE(decoder.pending());
  decoder.expire(keys);
  EXPECT_EQ(keys.size(), 1u) << "the delay running out after the sequence gave a key";
}

INSTANTIATE_TEST_SUITE_P(
    EditingKeys, OneSequence,
    ::testing::Values(
        // Home and End in every form terminals send, whatever TERM says.
        SequenceCase{"home_csi_h", "\x1b[H", key(Kind::Home)}, SequenceCase{"home_ss3_h", "\x1bOH", key(Kind::Home)},
        SequenceCase{"home_tilde_1", "\x1b[1~", key(Kind::Home)},
        SequenceCase{"home_tilde_7", "\x1b[7~", key(Kind::Home)}, SequenceCase{"end_csi_f", "\x1b[F", key(Kind::End)},
        SequenceCase{"end_ss3_f", "\x1bOF", key(Kind::End)}, SequenceCase{"end_tilde_4", "\x1b[4~", key(Kind::End)},
        SequenceCase{"end_tilde_8", "\x1b[8~", key(Kind::End)}, SequenceCase{"insert", "\x1b[2~", key(Kind::Insert)},
        SequenceCase{"delete", "\x1b[3~", key(Kind::Delete)}, SequenceCase{"left_csi", "\x1b[D", key(Kind::Left)},
        SequenceCase{"right_csi", "\x1b[C", key(Kind::Right)}, SequenceCase{"left_ss3", "\x1bOD", key(Kind::Left)},
        SequenceCase{"right_ss3", "\x1bOC", key(Kind::Right)},
        // Recognised, but of no use on one input line.
        SequenceCase{"up_csi", "\x1b[A", kNone}, SequenceCase{"down_ss3", "\x1bOB", kNone}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    ApplicationKeypad, OneSequence,
    ::testing::Values(SequenceCase{"kp0", "\x1bOp", ch('0')}, SequenceCase{"kp1", "\x1bOq", ch('1')},
                      SequenceCase{"kp5", "\x1bOu", ch('5')}, SequenceCase{"kp9", "\x1bOy", ch('9')},
                      SequenceCase{"kp_point", "\x1bOn", ch('.')}, SequenceCase{"kp_enter", "\x1bOM", key(Kind::Enter)},
                      SequenceCase{"kp_minus", "\x1bOm", ch('-')}, SequenceCase{"kp_plus", "\x1bOk", ch('+')},
                      SequenceCase{"kp_times", "\x1bOj", ch('*')}, SequenceCase{"kp_divide", "\x1bOo", ch('/')},
                      SequenceCase{"kp_comma", "\x1bOl", ch(',')}),
    case_name);

// Every other whole sequence is dropped: one keystroke of no effect, never
// its bytes typed into the line.
INSTANTIATE_TEST_SUITE_P(
    DroppedSequences, OneSequence,
    ::testing::Values(SequenceCase{"f5_xterm", "\x1b[15~", kNone}, SequenceCase{"f12", "\x1b[24~", kNone},
                      SequenceCase{"page_up", "\x1b[5~", kNone}, SequenceCase{"f1_ss3", "\x1bOP", kNone},
                      SequenceCase{"ctrl_right", "\x1b[1;5C", kNone}, SequenceCase{"shift_home", "\x1b[1;2H", kNone},
                      SequenceCase{"ctrl_delete", "\x1b[3;5~", kNone},
                      SequenceCase{"old_xterm_ctrl_f1", "\x1bO5P", kNone},
                      SequenceCase{"linux_console_f1", "\x1b[[A", kNone},
                      SequenceCase{"private_mode", "\x1b[?1h", kNone}, SequenceCase{"intermediate", "\x1b[1 q", kNone},
                      SequenceCase{"long_parameters", "\x1b[1;2;3;4;5;6;7;8;9;10~", kNone},
                      SequenceCase{"long_run_ending_like_delete", "\x1b[000000003~", kNone},
                      SequenceCase{"bracketed_paste", "\x1b[200~", kNone},
                      // Alt with a key: Esc and the key at once.
                      SequenceCase{"alt_x", "\x1bx", kNone},
                      SequenceCase{"alt_digit",
                                   "\x1b"
                                   "1",
                                   kNone},
                      SequenceCase{"alt_backspace", "\x1b\x7f", kNone}, SequenceCase{"alt_8bit", "\x1b\xe9", kNone},
                      // Alt with a cursor, editing, function or keypad key:
                      // an Esc straight before the key's whole sequence.
                      SequenceCase{"alt_up", "\x1b\x1b[A", kNone}, SequenceCase{"alt_left", "\x1b\x1b[D", kNone},
                      SequenceCase{"alt_home", "\x1b\x1b[1~", kNone}, SequenceCase{"alt_delete", "\x1b\x1b[3~", kNone},
                      SequenceCase{"alt_f5", "\x1b\x1b[15~", kNone}, SequenceCase{"alt_right_ss3", "\x1b\x1bOC", kNone},
                      SequenceCase{"alt_kp1", "\x1b\x1bOq", kNone}, SequenceCase{"alt_kp_enter", "\x1b\x1bOM", kNone},
                      SequenceCase{"alt_linux_f1", "\x1b\x1b[[A", kNone}),
    case_name);

TEST(KeyDecoder, SingleBytesAreKeysAtOnce) {
  const struct {
    unsigned char byte;
    Key key;
  } cases[] = {
      {' ', ch(' ')},
      {'~', ch('~')},
      {'a', ch('a')},
      {'"', ch('"')},
      {'[', ch('[')},
      {'O', ch('O')},
      {127, key(Kind::Backspace)},
      {8, key(Kind::Backspace)},
      {9, key(Kind::Tab)},
      {'\r', key(Kind::Enter)},
      {'\n', key(Kind::Enter)},
      {3, key(Kind::Break)},
      // Other control characters and bytes beyond ASCII are keystrokes of no use.
      {0, kNone},
      {1, kNone},
      {26, kNone},
      {31, kNone},
      {128, kNone},
      {0xC3, kNone},
      {255, kNone},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    std::vector<Key> keys;
    decoder.feed(c.byte, keys);
    EXPECT_EQ(keys, std::vector<Key>{c.key}) << "byte " << int{c.byte} << ": " << describe(keys);
    EXPECT_FALSE(decoder.pending()) << "byte " << int{c.byte};
  }
}

TEST(KeyDecoder, ALoneEscIsTheEscKeyOnlyOnceTheDelayRunsOut) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.feed(27, keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(decoder.pending());
  decoder.expire(keys);
  EXPECT_EQ(keys, std::vector<Key>{key(Kind::Escape)});
  EXPECT_FALSE(decoder.pending());
  // With nothing open, the delay running out is no key.
  decoder.expire(keys);
  EXPECT_EQ(keys.size(), 1u);
}

TEST(KeyDecoder, KeysInARowAsOneReadBringsThem) {
  const struct {
    const char* bytes;
    std::vector<Key> keys;
  } cases[] = {
      // Typing around the editing keys, with no delay between them.
      {"1\x1b[D2\x1b[3~", {ch('1'), key(Kind::Left), ch('2'), key(Kind::Delete)}},
      // tmux's Home and End whatever TERM names.
      {"ab\x1b[1~x\x1b[4~", {ch('a'), ch('b'), key(Kind::Home), ch('x'), key(Kind::End)}},
      // The number pad typing -1.5 and Enter.
      {"\x1bOm\x1bOq\x1bOn\x1bOu\x1bOM", {ch('-'), ch('1'), ch('.'), ch('5'), key(Kind::Enter)}},
      // F5, then what follows it is typed.
      {"\x1b[15~9", {kNone, ch('9')}},
      // Two lone Escs: the delay after the second ends both.
      {"\x1b\x1b|", {key(Kind::Escape), key(Kind::Escape)}},
      // An Esc and a sequence straight after it: Alt with that key, which
      // neither erases the line nor moves the cursor.
      {"\x1b\x1b[H", {kNone}},
      {"1\x1b\x1b[A2", {ch('1'), kNone, ch('2')}},
      // Two Escs and a character, Enter or a third Esc before the delay ran
      // out: the first Esc alone, the second with what came after it.
      {"\x1b\x1bx", {key(Kind::Escape), kNone}},
      {"\x1b\x1b\r", {key(Kind::Escape), key(Kind::Escape), key(Kind::Enter)}},
      {"\x1b\x1b\x1b|", {key(Kind::Escape), key(Kind::Escape), key(Kind::Escape)}},
      // Three Escs and a sequence: one Esc key, then Alt with the key.
      {"\x1b\x1b\x1b[A", {key(Kind::Escape), kNone}},
      // Esc and then Enter or Ctrl-C before the delay ran out: both count.
      {"\x1b\r", {key(Kind::Escape), key(Kind::Enter)}},
      {"\x1b\x03", {key(Kind::Escape), key(Kind::Break)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode(c.bytes), c.keys) << describe(decode(c.bytes)) << " from " << ::testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoder, ASequenceCutShortIsDroppedAndWhatCutItCounts) {
  const struct {
    const char* bytes;
    std::vector<Key> keys;
  } cases[] = {
      // The delay ran out in the middle: the part is dropped, not typed.
      {"\x1b[|", {kNone}},
      {"\x1b[1|", {kNone}},
      {"\x1bO|", {kNone}},
      {"\x1b[[|", {kNone}},
      {"\x1b[1|~", {kNone, ch('~')}},
      // A control character breaks the sequence off and is a key itself:
      // Ctrl-C still breaks, Enter still ends the line.
      {"\x1b[1\x03", {kNone, key(Kind::Break)}},
      {"\x1bO\r", {kNone, key(Kind::Enter)}},
      {"\x1b[2\x7f", {kNone, key(Kind::Backspace)}},
      {"\x1b[\xc3", {kNone, kNone}},
      // An Esc starts a new sequence.
      {"\x1b[1\x1b[3~", {kNone, key(Kind::Delete)}},
      {"\x1b[1\x1b|", {kNone, key(Kind::Escape)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode(c.bytes), c.keys) << describe(decode(c.bytes)) << " from " << ::testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoder, TheKeyComesAtTheByteThatEndsTheSequence) {
  // Ctrl-Right: six bytes, one dropped keystroke at the sixth.
  const std::vector<std::vector<Key>> steps = decode_steps("\x1b[1;5Cz");
  ASSERT_EQ(steps.size(), 7u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(steps[i].empty()) << "byte " << i;
  EXPECT_EQ(steps[5], std::vector<Key>{kNone});
  EXPECT_EQ(steps[6], std::vector<Key>{ch('z')});
}

}  // namespace
}  // namespace korvex
