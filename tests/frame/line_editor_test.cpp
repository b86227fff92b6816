/*
 * Types scripted keys into a LineEditor and checks the line it leaves. A compact script is turned
 * into Key values, which the table test feeds one by one to a fresh editor before it compares
 * text, cursor and insert mode. Enter and Break have a test of their own, because the table
 * expects Continue from each key.
 */
#include "frame/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvex {
namespace {

using Kind = Key::Kind;

// Key sequences written compactly: plain characters are typed, <NAME> is an
// editing key.
std::vector<Key> keys(std::string_view script) {
  static const struct {
    std::string_view name;
    Kind kind;
  } kNames[] = {
      {"BS", Kind::Backspace}, {"DEL", Kind::Delete}, {"L", Kind::Left},     {"R", Kind::Right}, {"HOME", Kind::Home},
      {"END", Kind::End},      {"INS", Kind::Insert}, {"ESC", Kind::Escape}, {"TAB", Kind::Tab}, {"NONE", Kind::None},
  };
  std::vector<Key> result;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '<') {
      result.push_back(Key::character(script[i]));
      continue;
    }
    // For "a<BS>", i is 1 and close is 4, so the name is the 4 - 1 - 1 = 2 characters BS. Each '<'
    // needs its '>', and a literal '<' cannot be typed by a script.
    const std::size_t close = script.find('>', i);
    const std::string_view name = script.substr(i + 1, close - i - 1);
    bool found = false;
    for (const auto& entry : kNames) {
      if (entry.name == name) {
        result.push_back(Key::of(entry.kind));
        found = true;
      }
    }
    // An unknown name fails the test but adds no key, and the parsing goes on; the ASSERT macros
    // cannot be used in a function that returns a value.
    if (!found) ADD_FAILURE() << "unknown key <" << name << ">";
    // The loop's ++i then steps past the '>'.
    i = close;
  }
  return result;
}

// One row of the table: the keys typed and the state expected after the last one. The cursor
// counts characters from the start of the line, so at the line's end it equals the length of the
// text.
struct EditCase {
  const char* name;
  std::string typed_first;  // typed before the script (long lines)
  const char* script;
  std::string text;
  std::size_t cursor;
  bool insert;
};

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the struct's
// raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditTable : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTable, EndsWithTextCursorAndMode) {
  const EditCase& c = GetParam();
  LineEditor editor;
  std::string script = c.typed_first + c.script;
  for (const Key& key : keys(script)) {
    ASSERT_EQ(editor.apply(key), LineEditor::Result::Continue);
  }
  EXPECT_EQ(editor.text(), c.text);
  EXPECT_EQ(editor.cursor(), c.cursor);
  EXPECT_EQ(editor.insert_mode(), c.insert);
}

// These leave 5, 1 and 0 places free below the 255-character limit.
const std::string a250(250, 'a');
const std::string a254(254, 'a');
const std::string a255(255, 'a');

// Tab stops lie 8 apart, and a tab inserts blanks up to the next one in either mode: from cursor 2
// it inserts 6, from 8 a full 8. The limit cuts it short: at 250 the next stop is 256, but only 5
// blanks fit. In the last case six Lefts bring the cursor from 254 to 248, itself a stop, where 1
// of the 8 blanks fits and the cursor ends at 249.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditTable,
    ::testing::Values(
        EditCase{"typing_echoes", "", "a1 .", "a1 .", 4, false}, EditCase{"nothing_typed", "", "", "", 0, false},
        EditCase{"backspace_in_middle", "", "abc<L><BS>", "ac", 1, false},
        EditCase{"backspace_at_end", "", "abc<BS>", "ab", 2, false},
        EditCase{"backspace_at_start_does_nothing", "", "abc<HOME><BS>", "abc", 0, false},
        EditCase{"delete_at_cursor", "", "abc<HOME><R><DEL>", "ac", 1, false},
        EditCase{"delete_at_end_does_nothing", "", "abc<DEL>", "abc", 3, false},
        EditCase{"left_stops_at_start", "", "ab<L><L><L>", "ab", 0, false},
        EditCase{"right_stops_at_end", "", "ab<L><R><R><R>", "ab", 2, false},
        EditCase{"home_then_end", "", "abc<HOME><END>", "abc", 3, false},
        EditCase{"overwrite_is_the_start_mode", "", "abc<HOME>xy", "xyc", 2, false},
        EditCase{"overwrite_runs_on_into_appending", "", "ab<L>xyz", "axyz", 4, false},
        EditCase{"insert_mode_inserts", "", "abc<HOME><INS>xy", "xyabc", 2, true},
        EditCase{"insert_toggles_back_to_overwrite", "", "abc<HOME><INS><INS>x", "xbc", 1, false},
        EditCase{"insert_at_end_appends", "", "<INS>ab", "ab", 2, true},
        EditCase{"escape_erases_the_line", "", "abc<L><ESC>", "", 0, false},
        EditCase{"escape_keeps_the_mode", "", "<INS>abc<ESC>d", "d", 1, true},
        EditCase{"tab_from_start", "", "<TAB>", std::string(8, ' '), 8, false},
        EditCase{"tab_to_next_stop", "", "abc<TAB>x", "abc     x", 9, false},
        EditCase{"tab_one_before_stop", "", "abcdefg<TAB>", "abcdefg ", 8, false},
        EditCase{"tab_at_stop_goes_a_full_width", "", "abcdefgh<TAB>", "abcdefgh" + std::string(8, ' '), 16, false},
        EditCase{"tab_counts_from_the_cursor_inserting", "", "abcdefghij<HOME><R><R><INS><TAB>", "ab      cdefghij", 8,
                 true},
        EditCase{"tab_inserts_in_overwrite_mode_too", "", "abcdefghij<HOME><R><R><TAB>", "ab      cdefghij", 8, false},
        EditCase{"overwriting_goes_on_after_a_tab", "", "abcd<HOME><R><R><TAB>x", "ab      xd", 9, false},
        EditCase{"ignored_keys_change_nothing", "", "ab<L><NONE><NONE>", "ab", 1, false},
        // The 255-character limit.
        EditCase{"full_line_ignores_typing", a255, "x", a255, 255, false},
        EditCase{"last_place_taken_then_ignored", a254, "xy", a254 + "x", 255, false},
        EditCase{"full_line_can_be_overwritten", a255, "<HOME>x", "x" + a255.substr(1), 1, false},
        EditCase{"full_line_refuses_insertion", a255, "<HOME><INS>x", a255, 0, true},
        EditCase{"full_line_ignores_tab", a255, "<TAB>", a255, 255, false},
        EditCase{"tab_appends_only_what_fits", a250, "<TAB>", a250 + "     ", 255, false},
        EditCase{"tab_inserts_only_what_fits", a250, "<HOME><INS><TAB>", "     " + a250, 5, true},
        EditCase{"tab_near_the_limit_inserts_what_fits", a254, "<L><L><L><L><L><L><TAB>",
                 a254.substr(0, 248) + " " + a254.substr(248), 249, false}),
    [](const ::testing::TestParamInfo<EditCase>& case_info) { return std::string(case_info.param.name); });

TEST(LineEditor, EnterFinishesAndBreakAbandonsWithTheTextAsTyped) {
  const struct {
    Kind kind;
    LineEditor::Result result;
  } cases[] = {{Kind::Enter, LineEditor::Result::Done}, {Kind::Break, LineEditor::Result::Broken}};
  for (const auto& c : cases) {
    LineEditor editor;
    // Left puts the cursor between 1 and 2, which shows that both keys keep the text right of the
    // cursor and leave the cursor where it was.
    for (const Key& key : keys("12<L>")) editor.apply(key);
    EXPECT_EQ(editor.apply(Key::of(c.kind)), c.result);
    EXPECT_EQ(editor.text(), "12");
    EXPECT_EQ(editor.cursor(), 1u);
  }
}

TEST(LineEditor, EmptyLineIsAcceptedByEnter) {
  LineEditor editor;
  EXPECT_EQ(editor.apply(Key::of(Kind::Enter)), LineEditor::Result::Done);
  EXPECT_EQ(editor.text(), "");
}

}  // namespace
}  // namespace korvex
