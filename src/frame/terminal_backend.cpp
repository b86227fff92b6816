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

#include "frame/line_editor.h"
#include "frame/program_stop.h"
#include "frame/signals.h"
#include "frame/stream_backend.h"

// Last, and without the pseudo-function macros (clear, move, erase, ...) that
// would rewrite member calls of the screen model.
#define NCURSES_NOMACROS
#include <curses.h>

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

constexpr const char* kTooSmallMessage =
    "KORVEX needs a terminal of at least 80 x 25: please enlarge this window";

// DOS colour numbers 0-7 (black, blue, green, cyan, red, magenta, brown, grey)
// as curses colours; the bright forms 8-15 are these plus 8 or A_BOLD.
constexpr std::array<short, 8> kCursesColour = {
    COLOR_BLACK, COLOR_BLUE, COLOR_GREEN,   COLOR_CYAN,
    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE,
};

// True when standard input has hung up or is no terminal any more: what a
// wgetch() ERR means when it is not a plain timeout.
bool terminal_gone() {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  if (::poll(&fd, 1, 0) < 0) return errno != EINTR;
  if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  return !::isatty(STDIN_FILENO);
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

  // The model is painted as a whole when the program waits, so the
  // per-character events are not needed; a scroll moves the input origin.
  void attached(Screen* screen) override { screen_ = screen; }
  void written(std::string_view) override {}
  void line_advanced() override {}
  void cleared() override {}
  void scrolled() override {
    if (editing_) --origin_row_;
  }

 private:
  std::optional<int> wait_for_code();
  void render(Screen& screen, const LineEditor& editor);
  void paint();
  void paint_too_small();
  chtype glyph(const Cell& cell);
  short colour_pair(int foreground, int background);

  SCREEN* terminal_;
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
  int origin_row_ = 1;
  int origin_column_ = 1;
  std::size_t drawn_length_ = 0;
  int end_row_ = 1;
  int end_column_ = 1;
};

TerminalBackend::TerminalBackend(SCREEN* terminal) : terminal_(terminal) {
  // Raw input: Ctrl-C arrives as a key (the break), Ctrl-Z does nothing.
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMilliseconds);
  wtimeout(stdscr, kPollMilliseconds);
  if (has_colors()) {
    start_color();
    colours_ = true;
    bright_colours_ = COLORS >= 16;
  }
}

TerminalBackend::~TerminalBackend() {
  endwin();
  delscreen(terminal_);
}

std::optional<int> TerminalBackend::wait_for_code() {
  for (;;) {
    const int code = wgetch(stdscr);
    stop_on_pending_signal();
    if (code == KEY_RESIZE) {
      shadow_valid_ = false;
      paint();
      continue;
    }
    if (code != ERR) return code;
    if (terminal_gone()) return std::nullopt;
  }
}

std::string TerminalBackend::read_line(Screen& screen) {
  origin_row_ = screen.row();
  origin_column_ = screen.column();
  end_row_ = origin_row_;
  end_column_ = origin_column_;
  drawn_length_ = 0;
  editing_ = true;
  struct EditingScope {
    bool& flag;
    ~EditingScope() { flag = false; }
  } scope{editing_};

  LineEditor editor;
  for (;;) {
    cursor_visibility_ = editor.insert_mode() ? 2 : 1;
    paint();
    const std::optional<int> code = wait_for_code();
    if (!code) throw ProgramStop::end_of_input();
    const Key key = key_from_curses(*code);
    // Nothing of the console is visible on a small terminal: only a break counts.
    if (too_small_ && key.kind != Key::Kind::Break) continue;
    const LineEditor::Result result = editor.apply(key);
    render(screen, editor);
    if (result == LineEditor::Result::Continue) continue;
    screen.move_to(end_row_, end_column_);
    cursor_visibility_ = 1;
    if (result == LineEditor::Result::Broken) throw ProgramStop::user_break();
    return editor.text();
  }
}

void TerminalBackend::render(Screen& screen, const LineEditor& editor) {
  // The text is put from the origin, so the model wraps it at column 80 and
  // scrolls at row 24 exactly as ordinary output; scrolled() keeps the origin.
  const std::string& text = editor.text();
  screen.move_to(origin_row_, origin_column_);
  screen.put(text);
  end_row_ = screen.row();
  end_column_ = screen.column();
  // Blanks over the cells a longer earlier text used; they lie on rows that
  // are already there, so this never scrolls.
  if (drawn_length_ > text.size()) screen.put(std::string(drawn_length_ - text.size(), ' '));
  drawn_length_ = text.size();

  if (editor.cursor() == text.size()) {
    screen.move_to(end_row_, end_column_);
    return;
  }
  const int cell = (origin_row_ - 1) * Screen::kColumns + (origin_column_ - 1) +
                   static_cast<int>(editor.cursor());
  screen.move_to(cell / Screen::kColumns + 1, cell % Screen::kColumns + 1);
}

void TerminalBackend::paint() {
  if (screen_ == nullptr) return;
  if (getmaxy(stdscr) < Screen::kRows || getmaxx(stdscr) < Screen::kColumns) {
    paint_too_small();
    return;
  }
  if (!shadow_valid_) {
    // After a resize or the small-terminal notice: everything afresh, and the
    // part of a larger terminal outside the console blank.
    werase(stdscr);
    clearok(curscr, TRUE);
  }
  for (int row = 0; row < Screen::kRows; ++row) {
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
  wmove(stdscr, screen_->row() - 1, std::min(screen_->column(), Screen::kColumns) - 1);
  curs_set(cursor_visibility_);
  wrefresh(stdscr);
}

void TerminalBackend::paint_too_small() {
  // Repeating this costs nothing: curses sends only what differs.
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  // A narrower terminal wraps the notice onto the next rows.
  mvwaddstr(stdscr, 0, 0, kTooSmallMessage);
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
  (void)wait_for_code();
}

void TerminalBackend::flush() {
  cursor_visibility_ = 1;
  // A hung-up terminal takes no more output.
  if (!terminal_gone()) paint();
}

// Stream mode over standard input and output, for a terminal curses cannot drive.
struct StandardStreams {
  FdLineSource input{STDIN_FILENO};
  FdByteSink output{STDOUT_FILENO};
};

class StreamFallback : private StandardStreams, public StreamBackend {
 public:
  StreamFallback() : StreamBackend(input, output) {}
};

}  // namespace

std::unique_ptr<Backend> make_terminal_backend() {
  // newterm, not initscr: initscr exits the process when the terminal type is
  // unknown; here that only loses the full screen.
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    const char* type = std::getenv("TERM");
    std::fprintf(stderr, "korvex: cannot drive terminal type \"%s\"; using stream mode\n",
                 type ? type : "");
    return std::make_unique<StreamFallback>();
  }
  return std::make_unique<TerminalBackend>(terminal);
}

}  // namespace korvex
