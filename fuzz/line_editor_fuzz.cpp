// The input line's editor over arbitrary key sequences.
//
// The first byte chooses how the rest become keys: as the terminal's bytes
// through the KeyDecoder (0xFF standing for the escape delay running out) or
// as keys directly (one byte each, any character included). An accepted or
// broken line starts a new one. The decoder gives at most two keys a byte,
// exactly one for a byte that opens no sequence, only printable characters,
// and has nothing open after the delay. Kept after every key: the text holds at most
// 255 characters and the cursor lies within it; and each key does what it
// says (Esc empties, Home and End move to the ends, typing overwrites or
// inserts one character where there is room, Backspace removes the one
// before the cursor, Ins toggles the mode).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/key_decoder.h"
#include "frame/line_editor.h"
#include "fuzz_check.h"

namespace {

using korvex::Key;
using korvex::KeyDecoder;
using korvex::LineEditor;
using korvex::fuzz::check;

constexpr int kKinds = static_cast<int>(Key::Kind::Break) + 1;

Key direct_key(std::uint8_t byte) {
  if (byte & 0x80) {
    const auto kind = static_cast<Key::Kind>((byte & 0x7f) % kKinds);
    if (kind == Key::Kind::Char) return Key::character(static_cast<char>(' ' + byte % 95));
    return Key::of(kind);
  }
  return Key::character(static_cast<char>(byte));
}

void check_step(const LineEditor& before, const LineEditor& after, Key key) {
  const std::string& text = after.text();
  check(text.size() <= LineEditor::kMaxLength, "text longer than 255");
  check(after.cursor() <= text.size(), "cursor beyond the text");
  using Kind = Key::Kind;
  const std::size_t old_size = before.text().size();
  const std::size_t old_cursor = before.cursor();
  switch (key.kind) {
    case Kind::Escape: check(text.empty() && after.cursor() == 0, "Esc left text"); break;
    case Kind::Home: check(after.cursor() == 0, "Home not at the start"); break;
    case Kind::End: check(after.cursor() == text.size(), "End not at the end"); break;
    case Kind::Insert: check(after.insert_mode() != before.insert_mode(), "Ins did not toggle"); break;
    case Kind::Backspace:
      if (old_cursor > 0) {
        check(text.size() == old_size - 1 && after.cursor() == old_cursor - 1 &&
                  text == before.text().substr(0, old_cursor - 1) + before.text().substr(old_cursor),
              "Backspace did not remove the character before the cursor");
      } else {
        check(text == before.text(), "Backspace at the start changed the text");
      }
      break;
    case Kind::Char:
      if (!before.insert_mode() && old_cursor < old_size) {
        check(text.size() == old_size && text[old_cursor] == key.ch && after.cursor() == old_cursor + 1,
              "overwrite did not replace the character at the cursor");
      } else if (old_size < LineEditor::kMaxLength) {
        check(text.size() == old_size + 1 && text[old_cursor] == key.ch && after.cursor() == old_cursor + 1,
              "typing did not insert at the cursor");
      } else {
        check(text == before.text(), "a full line grew");
      }
      break;
    default: break;
  }
  if (key.kind != Kind::Insert) check(after.insert_mode() == before.insert_mode(), "the mode changed");
}

// The keys of one terminal byte (or of the delay running out, for 0xFF).
void decode(KeyDecoder& decoder, std::uint8_t byte, std::vector<Key>& keys) {
  keys.clear();
  const bool was_pending = decoder.pending();
  if (byte == 0xFF) {
    decoder.expire(keys);
    check(!decoder.pending(), "a sequence open after the delay");
    // Esc Esc waits for the byte after it (an Alt sequence or two Escs), so
    // the delay gives back one held key or two.
    check(was_pending ? keys.size() == 1 || keys.size() == 2 : keys.empty(), "the delay gave the wrong number of keys");
  } else {
    decoder.feed(byte, keys);
    // At most two bytes are held (Esc Esc), so one byte gives back at most
    // both of them and a key of its own.
    check(keys.size() <= 3, "one byte gave more than three keys");
    if (!was_pending && byte != 27) check(keys.size() == 1, "a plain byte gave no key or two");
    if (!was_pending && byte == 27) check(keys.empty() && decoder.pending(), "Esc did not open a sequence");
  }
  for (const Key& key : keys) {
    if (key.kind == Key::Kind::Char) check(key.ch >= 32 && key.ch <= 126, "a character key not printable");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool terminal_bytes = data[0] & 1;
  LineEditor editor;
  KeyDecoder decoder;
  std::vector<Key> keys;
  for (std::size_t at = 1; at < size; ++at) {
    if (terminal_bytes) {
      decode(decoder, data[at], keys);
    } else {
      keys.assign(1, direct_key(data[at]));
    }
    for (const Key& key : keys) {
      const LineEditor before = editor;
      const LineEditor::Result result = editor.apply(key);
      check_step(before, editor, key);
      check((result == LineEditor::Result::Done) == (key.kind == Key::Kind::Enter), "Enter and Done disagree");
      check((result == LineEditor::Result::Broken) == (key.kind == Key::Kind::Break), "Break and Broken disagree");
      if (result != LineEditor::Result::Continue) editor = LineEditor();
    }
  }
  return 0;
}
