#pragma once
// The bytes a terminal sends for the keys, decoded into the input line's keys
// by a pure state machine, whatever the terminal description says the keys
// send: terminals disagree on Home, End, Ins and Del, and TERM often names
// another terminal than the one in use. The common forms are all recognised,
// as line editors do; any other escape sequence is dropped whole, so that it
// never reaches the line as text. An Esc followed at once by a whole sequence
// is that key with Alt (as PuTTY and others send Alt with an arrow or a
// function key), dropped like any key the line has no use for; it does not
// erase the line. The caller owns the clock: it feeds the
// bytes as they arrive and calls expire() when no byte followed the start of
// a sequence within the escape delay, which is how a lone Esc is told apart.

#include <cstddef>
#include <vector>

#include "frame/line_editor.h"

namespace korvex {

class KeyDecoder {
 public:
  /// Takes one byte and appends to `keys` each keystroke it completes: one as
  /// a rule, none while a sequence is still open, two when the byte cuts a
  /// lone Esc short (Esc, then the byte's own key). A keystroke the input
  /// line has no use for (an unknown sequence, an Alt key, a control
  /// character) comes out as Kind::None, so that a wait for any key sees it.
  void feed(unsigned char byte, std::vector<Key>& keys);
  /// True while the bytes so far may be the start of an escape sequence:
  /// the caller waits at most the escape delay for the next one.
  bool pending() const { return state_ != State::Ground; }
  /// No byte followed within the escape delay: a lone Esc is the Esc key, a
  /// sequence cut short is dropped (Kind::None). Appends nothing when no
  /// sequence was open.
  void expire(std::vector<Key>& keys);

 private:
  enum class State {
    Ground,    ///< between keystrokes
    Escape,    ///< after ESC
    Escape2,   ///< after ESC ESC: an Alt key if a sequence follows at once
    Csi,       ///< after ESC [, reading parameters up to the final byte
    CsiLinux,  ///< after ESC [ [: the console's function keys, one byte to go
    Ss3,       ///< after ESC O, up to the final byte
  };

  void ground(unsigned char byte, std::vector<Key>& keys);
  /// After ESC [ or ESC O (`introducer`), with Alt when an Esc came before.
  void start_sequence(unsigned char introducer, bool alt);
  Key csi_key(unsigned char final_byte) const;
  Key ss3_key(unsigned char final_byte) const;

  State state_ = State::Ground;
  /// The parameter bytes of the sequence being read; only short ones name a
  /// key, so a longer run is only counted.
  static constexpr std::size_t kMaxParameters = 8;
  char parameters_[kMaxParameters] = {};
  std::size_t parameter_count_ = 0;
  bool intermediates_ = false;
  /// The sequence came straight after an Esc: Alt with its key.
  bool alt_ = false;
};

}  // namespace korvex
