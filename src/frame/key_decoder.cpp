#include "frame/key_decoder.h"

#include <string_view>

namespace korvex {
namespace {

using Kind = Key::Kind;

constexpr unsigned char kEsc = 27;

bool is_parameter(unsigned char byte) { return byte >= 0x30 && byte <= 0x3F; }
bool is_intermediate(unsigned char byte) { return byte >= 0x20 && byte <= 0x2F; }
bool is_final(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }
bool is_control(unsigned char byte) { return byte < 0x20; }

}  // namespace

void KeyDecoder::ground(unsigned char byte, std::vector<Key>& keys) {
  if (byte >= 32 && byte <= 126) {
    keys.push_back(Key::character(static_cast<char>(byte)));
    return;
  }
  switch (byte) {
    case kEsc: state_ = State::Escape; return;
    // The backspace key sends DEL or BS, depending on the terminal.
    case 127:
    case 8: keys.push_back(Key::of(Kind::Backspace)); return;
    case 9: keys.push_back(Key::of(Kind::Tab)); return;
    case '\r':
    case '\n': keys.push_back(Key::of(Kind::Enter)); return;
    case 3: keys.push_back(Key::of(Kind::Break)); return;
    default: keys.push_back(Key::of(Kind::None)); return;
  }
}

void KeyDecoder::feed(unsigned char byte, std::vector<Key>& keys) {
  switch (state_) {
    case State::Ground: ground(byte, keys); return;

    case State::Escape:
      if (byte == '[' || byte == 'O') {
        start_sequence(byte, false);
        return;
      }
      if (byte == kEsc) {
        // Either two Escs or an Esc that is the Alt of the sequence it
        // starts: the byte after it tells.
        state_ = State::Escape2;
        return;
      }
      if (is_control(byte)) {
        // Esc, then a key of its own before the delay ran out (another Esc
        // included): the Esc stands alone.
        keys.push_back(Key::of(Kind::Escape));
        state_ = State::Ground;
        ground(byte, keys);
        return;
      }
      // Esc with a character, DEL or an 8-bit byte: an Alt key, of no use here.
      keys.push_back(Key::of(Kind::None));
      state_ = State::Ground;
      return;

    case State::Escape2:
      if (byte == '[' || byte == 'O') {
        start_sequence(byte, true);
        return;
      }
      // No sequence: the first Esc stands alone, and the second goes on as
      // an Esc of its own with this byte after it.
      keys.push_back(Key::of(Kind::Escape));
      state_ = State::Escape;
      feed(byte, keys);
      return;

    case State::Csi:
    case State::Ss3:
    case State::CsiLinux:
      if (state_ != State::CsiLinux && is_parameter(byte)) {
        if (parameter_count_ < kMaxParameters) parameters_[parameter_count_] = static_cast<char>(byte);
        ++parameter_count_;
        return;
      }
      if (state_ == State::Csi && is_intermediate(byte)) {
        intermediates_ = true;
        return;
      }
      if (state_ == State::Csi && byte == '[' && parameter_count_ == 0 && !intermediates_) {
        // ESC [ [ A to ESC [ [ E: the Linux console's F1 to F5.
        state_ = State::CsiLinux;
        return;
      }
      if (is_final(byte)) {
        const State state = state_;
        state_ = State::Ground;
        keys.push_back(state == State::Csi ? csi_key(byte) : state == State::Ss3 ? ss3_key(byte) : Key::of(Kind::None));
        return;
      }
      // Anything else breaks the sequence off; what came of it is dropped
      // and the byte counts for itself (a Ctrl-C still breaks).
      keys.push_back(Key::of(Kind::None));
      state_ = State::Ground;
      ground(byte, keys);
      return;
  }
}

void KeyDecoder::start_sequence(unsigned char introducer, bool alt) {
  state_ = introducer == '[' ? State::Csi : State::Ss3;
  parameter_count_ = 0;
  intermediates_ = false;
  alt_ = alt;
}

void KeyDecoder::expire(std::vector<Key>& keys) {
  if (state_ == State::Ground) return;
  // Two Escs and nothing after them: two Esc keys.
  if (state_ == State::Escape2) keys.push_back(Key::of(Kind::Escape));
  keys.push_back(Key::of(state_ == State::Escape || state_ == State::Escape2 ? Kind::Escape : Kind::None));
  state_ = State::Ground;
}

Key KeyDecoder::csi_key(unsigned char final_byte) const {
  // Only the plain forms name an editing key: a modifier (ESC [ 1 ; 5 C for
  // Ctrl-Right) or any other parameter makes another key, which is dropped.
  if (alt_ || intermediates_ || parameter_count_ > kMaxParameters) return Key::of(Kind::None);
  const std::string_view parameters(parameters_, parameter_count_);
  if (final_byte == '~') {
    if (parameters == "1" || parameters == "7") return Key::of(Kind::Home);
    if (parameters == "4" || parameters == "8") return Key::of(Kind::End);
    if (parameters == "2") return Key::of(Kind::Insert);
    if (parameters == "3") return Key::of(Kind::Delete);
    return Key::of(Kind::None);
  }
  if (!parameters.empty()) return Key::of(Kind::None);
  switch (final_byte) {
    case 'C': return Key::of(Kind::Right);
    case 'D': return Key::of(Kind::Left);
    case 'H': return Key::of(Kind::Home);
    case 'F': return Key::of(Kind::End);
    default: return Key::of(Kind::None);  // Up and Down too: the input line has no use for them
  }
}

Key KeyDecoder::ss3_key(unsigned char final_byte) const {
  if (alt_ || parameter_count_ != 0) return Key::of(Kind::None);
  // The number pad in application mode: ESC O p to ESC O y for 0 to 9, and
  // the vt100 keypad's other keys, so that it types what it shows.
  if (final_byte >= 'p' && final_byte <= 'y') return Key::character(static_cast<char>('0' + (final_byte - 'p')));
  switch (final_byte) {
    case 'M': return Key::of(Kind::Enter);
    case 'n': return Key::character('.');
    case 'j': return Key::character('*');
    case 'k': return Key::character('+');
    case 'l': return Key::character(',');
    case 'm': return Key::character('-');
    case 'o': return Key::character('/');
    // The cursor keys in application mode.
    case 'C': return Key::of(Kind::Right);
    case 'D': return Key::of(Kind::Left);
    case 'H': return Key::of(Kind::Home);
    case 'F': return Key::of(Kind::End);
    default: return Key::of(Kind::None);
  }
}

}  // namespace korvex
