#include "frame/terminal_backend.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frame/input_line_echo.h"
#include "frame/key_decoder.h"
#include "frame/line_editor.h"
#include "frame/program_stop.h"
#include "frame/signals.h"
#include "frame/stream_backend.h"
#include "frame/word_wrap.h"

// Last, and without the pseudo-function macros (clear, move, erase, ...) that
// would rewrite member calls of the screen model.
#define NCURSES_NOMACROS
#include <curses.h>
// setupterm and cur_term; it names every capability as a macro (lines,
// columns, hard_copy, ...): the last header, and no such name below.
#include <term.h>

namespace korvex {
namespace {

using namespace std::chrono_literals;

// Key polling interval: how quickly a signal from outside is noticed.
constexpr int kPollMilliseconds = 100;
// Esc alone must not wait long for the rest of an escape sequence.
constexpr int kEscapeDelayMilliseconds = 25;
// The old console's warning tone lasted this long; a second one waits for it.
constexpr auto kToneLength = 820ms;
// The stop sequence's pause before the keyboard buffer is emptied.
constexpr auto kStopPause = 300ms;

// Ordinary output never writes row 25, so a terminal of 24 rows shows all
// that the program draws; row 25 is shown where there is room for it.
constexpr int kLeastRows = Screen::kScrollRows;

constexpr const char* kTooSmallMessage = "KORVEX needs a terminal of at least 80 x 24: please enlarge this window";

// DOS colour numbers 0-7 (black, blue, green, cyan, red, magenta, brown, grey)
// as curses colours; the bright forms 8-15 are these plus 8 or A_BOLD.
constexpr std::array<short, 8> kCursesColour = {
    COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN, COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE,
};

// True when standard input has hung up or is no terminal any more: what a
// wgetch() ERR means when it is not a plain timeout.
bool terminal_gone() {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  if (::poll(&fd, 1, 0) < 0) return errno != EINTR;
  if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  return !::isatty(STDIN_FILENO);
}

// True when the current terminal's description has the capability string
// `name`. Only string capabilities are asked for, so tigetstr's (char*)-1 for
// a name of another kind does not arise.
bool has_capability(const char* name) { return tigetstr(name) != nullptr; }

// Sends a capability string of the current terminal, when it has one, at
// once: putp writes into standard output's stdio buffer, which curses does
// not flush (it writes its own output itself), so that a mode sent there
// would reach the terminal only when the program exits.
void send_capability(const char* name) {
  if (!has_capability(name)) return;
  putp(tigetstr(name));
  std::fflush(stdout);
}

class TerminalBackend final : public Backend {
 public:
  explicit TerminalBackend(SCREEN* terminal);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  std::string read_line(Screen& screen) override;
  void beep() override;
  void wait_for_any_key() override;
  void flush() override;
  void repeat_after_exit(std::string_view line) override { after_exit_ = line; }

  // The model is painted as a whole when the program waits, so the
  // per-character events are not needed; a scroll moves the input origin.
  void attached(Screen* screen) override { screen_ = screen; }
  void written(std::string_view) override {}
  void line_advanced() override {}
  void cleared() override {}
  void scrolled() override {
    if (editing_) echo_.scrolled();
  }

 private:
  std::optional<Key> wait_for_key();
  void paint();
  void paint_too_small();
  chtype glyph(const Cell& cell);
  short colour_pair(int foreground, int background);

  SCREEN* terminal_;
  KeyDecoder decoder_;
  // Keys decoded but not yet taken (one byte can end two keystrokes).
  std::vector<Key> keys_;
  std::size_t next_key_ = 0;
  // Written on standard error once the terminal is restored.
  std::string after_exit_;
  // The screen model this backend shows; everything is painted from it.
  Screen* screen_ = nullptr;
  // What the terminal shows of the model, cell by cell.
  std::array<std::array<Cell, Screen::kColumns>, Screen::kRows> shadow_{};
  bool shadow_valid_ = false;
  bool too_small_ = false;
  int cursor_visibility_ = 1;
  bool colours_ = false;
  bool bright_colours_ = false;
  std::array<std::array<short, 8>, 16> pairs_{};
  short next_pair_ = 1;
  std::optional<std::chrono::steady_clock::time_point> last_tone_;

  // The input line being edited: where it starts, how much of it is drawn
  // and where its end is.
  bool editing_ = false;
  InputLineEcho echo_;
};

TerminalBackend::TerminalBackend(SCREEN* terminal) : terminal_(terminal) {
  // Raw input: Ctrl-C arrives as a key (the break), Ctrl-Z does nothing.
  raw();
  noecho();
  nonl();
  // The keys' bytes are decoded here (KeyDecoder), not by curses, which knows
  // only the sequences that the terminal description names. The keypad is
  // switched to application mode all the same, as the descriptions' key
  // names assume; the decoder maps its keys back to what they show.
  keypad(stdscr, FALSE);
  send_capability("smkx");
  if (has_colors()) {
    start_color();
    colours_ = true;
    bright_colours_ = COLORS >= 16;
  }
}

TerminalBackend::~TerminalBackend() {
  send_capability("rmkx");
  endwin();
  delscreen(terminal_);
  if (!after_exit_.empty()) std::fprintf(stderr, "%s\n", after_exit_.c_str());
}

std::optional<Key> TerminalBackend::wait_for_key() {
  for (;;) {
    if (next_key_ < keys_.size()) return keys_[next_key_++];
    keys_.clear();
    next_key_ = 0;
    // Within a sequence the next byte is due at once; a lone Esc is known
    // by the silence after it.
    wtimeout(stdscr, decoder_.pending() ? kEscapeDelayMilliseconds : kPollMilliseconds);
    const int code = wgetch(stdscr);
    stop_on_pending_signal();
    if (code == KEY_RESIZE) {
      shadow_valid_ = false;
      paint();
      continue;
    }
    if (code >= 0 && code <= 255) {
      decoder_.feed(static_cast<unsigned char>(code), keys_);
    } else if (decoder_.pending()) {
      decoder_.expire(keys_);
    } else if (terminal_gone()) {
      return std::nullopt;
    }
  }
}

std::string TerminalBackend::read_line(Screen& screen) {
  echo_.start(screen);
  editing_ = true;
  struct EditingScope {
    bool& flag;
    ~EditingScope() { flag = false; }
  } scope{editing_};

  LineEditor editor;
  for (;;) {
    cursor_visibility_ = editor.insert_mode() ? 2 : 1;
    paint();
    const std::optional<Key> key = wait_for_key();
    if (!key) throw ProgramStop::end_of_input();
    // Nothing of the console is visible on a small terminal: only a break counts.
    if (too_small_ && key->kind != Key::Kind::Break) continue;
    const LineEditor::Result result = editor.apply(*key);
    echo_.render(screen, editor);
    if (result == LineEditor::Result::Continue) continue;
    cursor_visibility_ = 1;
    // A break is reported where the cursor stands, which render() left there.
    if (result == LineEditor::Result::Broken) throw ProgramStop::user_break();
    echo_.finish(screen);
    return editor.text();
  }
}

void TerminalBackend::paint() {
  if (screen_ == nullptr) return;
  if (getmaxy(stdscr) < kLeastRows || getmaxx(stdscr) < Screen::kColumns) {
    paint_too_small();
    return;
  }
  const int rows = std::min(getmaxy(stdscr), Screen::kRows);
  if (!shadow_valid_) {
    // After a resize or the small-terminal notice: everything afresh, and the
    // part of a larger terminal outside the console blank.
    werase(stdscr);
    clearok(curscr, TRUE);
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < Screen::kColumns; ++column) {
      const Cell& cell = screen_->at(row + 1, column + 1);
      Cell& shown = shadow_[row][column];
      if (shadow_valid_ && cell == shown) continue;
      // The bottom-right cell reports ERR (the cursor cannot advance) but is written.
      mvwaddch(stdscr, row, column, glyph(cell));
      shown = cell;
    }
  }
  shadow_valid_ = true;
  too_small_ = false;
  // A cursor waiting to wrap (column 81) is shown in the last column.
  wmove(stdscr, std::min(screen_->row(), rows) - 1, std::min(screen_->column(), Screen::kColumns) - 1);
  curs_set(cursor_visibility_);
  wrefresh(stdscr);
}

void TerminalBackend::paint_too_small() {
  // Repeating this costs nothing: curses sends only what differs.
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  // A narrower terminal has the notice on as many rows as it needs, broken
  // between words.
  const std::vector<std::string> rows = wrap_words(kTooSmallMessage, getmaxx(stdscr));
  for (int row = 0; row < std::min(static_cast<int>(rows.size()), getmaxy(stdscr)); ++row) {
    mvwaddstr(stdscr, row, 0, rows[static_cast<std::size_t>(row)].c_str());
  }
  curs_set(0);
  wrefresh(stdscr);
  shadow_valid_ = false;
  too_small_ = true;
}

chtype TerminalBackend::glyph(const Cell& cell) {
  // Only printable ASCII is drawn as itself; any other byte would be taken by
  // the terminal as a control or in its own character set.
  const unsigned char byte = static_cast<unsigned char>(cell.ch);
  chtype result = (byte >= 32 && byte <= 126) ? byte : static_cast<chtype>('?');
  const int foreground = cell.foreground & 15;
  if (cell.foreground & 16) result |= A_BLINK;
  if (!colours_) return result | ((foreground & 8) ? A_BOLD : A_NORMAL);
  if ((foreground & 8) && !bright_colours_) result |= A_BOLD;
  return result | static_cast<chtype>(COLOR_PAIR(colour_pair(foreground, cell.background & 7)));
}

short TerminalBackend::colour_pair(int foreground, int background) {
  // Pairs are made as colours are first used; with too few pairs for a new
  // one the cell falls back to the terminal's default colours (pair 0).
  short& pair = pairs_[static_cast<std::size_t>(foreground)][static_cast<std::size_t>(background)];
  if (pair != 0) return pair;
  if (next_pair_ >= COLOR_PAIRS) return 0;
  short curses_foreground = kCursesColour[static_cast<std::size_t>(foreground & 7)];
  if ((foreground & 8) && bright_colours_) curses_foreground = static_cast<short>(curses_foreground + 8);
  init_pair(next_pair_, curses_foreground, kCursesColour[static_cast<std::size_t>(background)]);
  pair = next_pair_++;
  return pair;
}

void TerminalBackend::beep() {
  // The text before the tone is seen with it.
  paint();
  const auto now = std::chrono::steady_clock::now();
  if (last_tone_ && now - *last_tone_ < kToneLength) {
    std::this_thread::sleep_for(kToneLength - (now - *last_tone_));
  }
  ::beep();
  last_tone_ = std::chrono::steady_clock::now();
}

void TerminalBackend::wait_for_any_key() {
  cursor_visibility_ = 1;
  paint();
  std::this_thread::sleep_for(kStopPause);
  flushinp();
  decoder_ = KeyDecoder();
  keys_.clear();
  next_key_ = 0;
  for (;;) {
    const std::optional<Key> key = wait_for_key();
    // On a small terminal the prompt is not seen: the key that ends the wait
    // comes once the terminal has grown and shows it. A second break, for
    // one who cannot make it grow, ends the program at once.
    if (!key || !too_small_ || key->kind == Key::Kind::Break) return;
  }
}

void TerminalBackend::flush() {
  cursor_visibility_ = 1;
  // A hung-up terminal takes no more output.
  if (!terminal_gone()) paint();
}

/// Why the console cannot be shown on this terminal, or nothing when it can.
std::optional<std::string> terminal_unusable(const char* type) {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    return std::string("cannot drive terminal type \"") + type + "\"";
  }
  // TERM=dumb and its kind (an editor's shell buffer, a serial log) can only
  // write on: the console would be drawn blind.
  const bool usable = has_capability("cup") && has_capability("clear");
  del_curterm(cur_term);
  if (usable) return std::nullopt;
  return std::string("terminal type \"") + type + "\" cannot move the cursor or clear";
}

}  // namespace

std::unique_ptr<Backend> make_terminal_backend() {
  const char* type = std::getenv("TERM");
  // Checked before newterm, which may already send the terminal its set-up.
  if (const std::optional<std::string> reason = terminal_unusable(type ? type : "")) {
    std::fprintf(stderr, "korvex: %s; using stream mode\n", reason->c_str());
    return make_standard_stream_backend();
  }
  // newterm, not initscr: initscr exits the process when the terminal type is
  // unknown; here that only loses the full screen.
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    std::fprintf(stderr, "korvex: cannot drive terminal type \"%s\"; using stream mode\n", type ? type : "");
    return make_standard_stream_backend();
  }
  return std::make_unique<TerminalBackend>(terminal);
}

}  // namespace korvex
