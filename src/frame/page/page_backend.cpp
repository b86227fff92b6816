#include "frame/page/page_backend.h"

#include <emscripten.h>

#include <array>
#include <string>

#include "frame/input_line_echo.h"
#include "frame/program_stop.h"

// The page's side of the console (web/korvex.js, Module.korvexHost). The
// screen model's cells are read straight from memory: 25 rows of 80 cells of
// three bytes (character, foreground, background).
EM_JS(void, korvex_host_paint, (const void* cells, int row, int column, int cursor),
      { Module.korvexHost.paint(HEAPU8.subarray(cells, cells + 25 * 80 * 3), row, column, cursor); });
// Waits for the next keystroke; its name goes into `name`, and the result is
// 1 when Control was held, 0 when not.
EM_ASYNC_JS(int, korvex_host_next_key, (char* name, int size), {
  const key = await Module.korvexHost.nextKey();
  stringToUTF8(key.key, name, size);
  return key.ctrl ? 1 : 0;
});
EM_JS(void, korvex_host_forget_keys, (), { Module.korvexHost.forgetKeys(); });
EM_JS(void, korvex_host_beep, (), { Module.korvexHost.beep(); });
// The printer: 1 when the page took the bytes, 0 when its printer is off line.
EM_JS(int, korvex_host_printer_ready, (), { return Module.korvexHost.printerReady() ? 1 : 0; });
EM_JS(void, korvex_host_print, (const char* bytes, int length),
      { Module.korvexHost.print(HEAPU8.slice(bytes, bytes + length)); });

namespace korvex {
namespace {

static_assert(sizeof(Cell) == 3, "the page reads cells as three bytes");

// The stop sequence's pause before the keyboard buffer is emptied.
constexpr int kStopPauseMilliseconds = 300;

class PageBackend final : public Backend {
 public:
  std::string read_line(Screen& screen) override;
  void beep() override {
    paint();
    korvex_host_beep();
  }
  void wait_for_any_key() override;
  void flush() override { paint(); }

  void attached(Screen* screen) override { screen_ = screen; }
  // The page is painted from the model whenever the program waits.
  void written(std::string_view) override {}
  void line_advanced() override {}
  void cleared() override {}
  void scrolled() override {
    if (editing_) echo_.scrolled();
  }

 private:
  Key next_key();
  void paint();

  Screen* screen_ = nullptr;
  int cursor_shape_ = 1;  // 1 a line, 2 a block (insert mode)

  // The input line being edited, as in the terminal: where it starts, how
  // much of it is drawn and where its end is.
  bool editing_ = false;
  InputLineEcho echo_;
};

void PageBackend::paint() {
  if (screen_ == nullptr) return;
  korvex_host_paint(&screen_->at(1, 1), screen_->row(), screen_->column(), cursor_shape_);
}

Key PageBackend::next_key() {
  std::array<char, 32> name{};
  const int ctrl = korvex_host_next_key(name.data(), static_cast<int>(name.size()));
  return key_from_browser(name.data(), ctrl != 0);
}

std::string PageBackend::read_line(Screen& screen) {
  echo_.start(screen);
  editing_ = true;
  struct EditingScope {
    bool& flag;
    ~EditingScope() { flag = false; }
  } scope{editing_};

  LineEditor editor;
  for (;;) {
    cursor_shape_ = editor.insert_mode() ? 2 : 1;
    paint();
    const LineEditor::Result result = editor.apply(next_key());
    echo_.render(screen, editor);
    if (result == LineEditor::Result::Continue) continue;
    cursor_shape_ = 1;
    // A break is reported where the cursor stands, which render() left there.
    if (result == LineEditor::Result::Broken) throw ProgramStop::user_break();
    echo_.finish(screen);
    return editor.text();
  }
}

void PageBackend::wait_for_any_key() {
  cursor_shape_ = 1;
  paint();
  emscripten_sleep(kStopPauseMilliseconds);
  korvex_host_forget_keys();
  (void)next_key();
}

class PagePrinter final : public PrinterDevice {
 public:
  void open() override {
    if (korvex_host_printer_ready() == 0) throw PrinterFault{"Device timeout"};
  }
  void write(std::string_view bytes) override {
    if (korvex_host_printer_ready() == 0) throw PrinterFault{"Device timeout"};
    korvex_host_print(bytes.data(), static_cast<int>(bytes.size()));
  }
};

}  // namespace

std::unique_ptr<Backend> make_page_backend() { return std::make_unique<PageBackend>(); }

std::unique_ptr<PrinterDevice> make_page_printer() { return std::make_unique<PagePrinter>(); }

Key key_from_browser(std::string_view key, bool ctrl) {
  using Kind = Key::Kind;
  if (ctrl) {
    // Ctrl-Break arrives as "Cancel" (or "Pause"); no other Control key types.
    if (key == "c" || key == "C" || key == "Cancel" || key == "Pause") return Key::of(Kind::Break);
    return Key::of(Kind::None);
  }
  if (key.size() == 1 && key[0] >= ' ' && key[0] <= '~') return Key::character(key[0]);
  struct Named {
    std::string_view name;
    Kind kind;
  };
  // The older names ("Left", "Del", "Esc") come from older browsers.
  static constexpr std::array<Named, 15> kNamed{{
      {"Enter", Kind::Enter},
      {"Backspace", Kind::Backspace},
      {"Delete", Kind::Delete},
      {"Del", Kind::Delete},
      {"ArrowLeft", Kind::Left},
      {"Left", Kind::Left},
      {"ArrowRight", Kind::Right},
      {"Right", Kind::Right},
      {"Home", Kind::Home},
      {"End", Kind::End},
      {"Insert", Kind::Insert},
      {"Escape", Kind::Escape},
      {"Esc", Kind::Escape},
      {"Tab", Kind::Tab},
      {"Cancel", Kind::Break},
  }};
  for (const Named& named : kNamed) {
    if (named.name == key) return Key::of(named.kind);
  }
  return Key::of(Kind::None);
}

}  // namespace korvex
