/*
 * Holds the ten help pages as compile-time data and looks one up by its number. A page joins a
 * title, a layout and a closing question; the layout is a sequence of steps that places the title,
 * the blank lines, the colour change and the paragraphs. Steps view the paragraph arrays instead
 * of copying them, so each array is defined ahead of the layout that names it. The paragraphs are
 * already broken into screen lines, which means that a change of wording calls for breaking the
 * lines again by hand.
 */
#include "reference/information_pages.h"

#include <cassert>

namespace korvex {
namespace {

using Kind = PageStep::Kind;

// Carries no text, because the title stands in the page's own kPages entry; one constant can
// therefore serve all the layouts.
constexpr PageStep kTitleLine{Kind::Title};
constexpr PageStep kBlankLine{Kind::Blank};
// A change of colour and not a line of text, so the line counts given for the layouts below leave
// it out. Each layout has it after the title and ahead of the first paragraph, so that the title
// alone is drawn before the change.
constexpr PageStep kBackToCyan{Kind::Cyan};

// The step keeps a pointer and a line count, not the lines, so the array passed in must have
// static storage, as the constants here do. The count comes from the array itself and needs no
// upkeep when a line is added or removed.
constexpr PageStep text(std::span<const std::string_view> lines) { return {Kind::Text, lines}; }

// The closing questions differ only in the case of "or": each is part of its
// page's fixed text, so both spellings are in use.
constexpr std::string_view kMoreInfoUpper = "MORE INFO? Y OR N";
// Pages 3, 4, 8 and 9 close with this spelling, the other six with the upper-case one.
constexpr std::string_view kMoreInfoLower = "MORE INFO? Y or N";

// Every paragraph's first line is indented by one space, the first paragraph
// of page 1 by two; the lines that follow start at column 1. No line is
// longer than 76 characters, so nothing wraps.

// Page 1: secondary design.
constexpr std::string_view kSecondaryPurpose[] = {
    "  This section calculates the electrical parameters of the secondary coil.",
    "When using KORVEX, the designer should come to this section after first",
    "determining the spark length and the power input range under which the coil",
    "will operate. Typical guidelines: the winding length should be no less than",
    "one third of the expected length of the discharge, and the number of turns",
    "should be in the vicinity of 400-800 turns.",
};
// As an example of the ratio, a form 4 inches in diameter would carry a winding 12 to 15 inches
// high (4 x 3 to 4 x 3.75).
constexpr std::string_view kSecondaryTurns[] = {
    " From experience, coils with fewer turns of heavier wire produce thicker but",
    "somewhat shorter discharges than coils wound with thinner wire at higher",
    "turn numbers. A good compromise is a close-wound coil of 500-800 turns with",
    "an H/D (winding height to diameter) ratio of typically 3 - 3.75 to 1.",
};
// The layout puts no blank line before this paragraph, so its one-space indent is all that shows
// where it begins.
constexpr std::string_view kSecondaryCorona[] = {
    " Proper coil forms and preparation are needed, as corona losses in the",
    "secondary circuit are high.",
};
// 17 lines: the title, 12 of text and 4 blank. The title comes first here, while page 2 and
// several others start with a blank line. The final blank keeps the last paragraph apart from what
// is written next.
constexpr PageStep kSecondaryLayout[] = {
    kTitleLine,
    kBackToCyan,
    kBlankLine,
    kBlankLine,
    text(kSecondaryPurpose),
    kBlankLine,
    text(kSecondaryTurns),
    text(kSecondaryCorona),
    kBlankLine,
};

// Page 2: transformer and capacitor matching.
constexpr std::string_view kMatchingPurpose[] = {
    " This section of KORVEX calculates the maximum recommended value of the",
    "primary energy discharge capacitor. Its calculations are based on the",
    "current/power capability of the drive transformer, the type of gap system,",
    "and the use of SHUNTED or NON-SHUNTED transformers.",
};
constexpr std::string_view kMatchingImpedance[] = {
    " The actual percent impedance of non-shunted transformers is not fully taken",
    "into account, because too many uncertain factors would have to be included,",
    "such as the voltage drop in the control circuitry and cable and line voltage",
    "drops. The answers given will nevertheless provide proper and predictable",
    "operation.",
};
constexpr std::string_view kMatchingChoice[] = {
    " In choosing the capacitor value, a capacitor slightly too small is better",
    "than one slightly too big.",
};
// Also 17 lines, with one blank more and one text line fewer than page 1. The second and third
// paragraphs stand together without a blank between them.
constexpr PageStep kMatchingLayout[] = {
    kBlankLine,
    kTitleLine,
    kBackToCyan,
    kBlankLine,
    kBlankLine,
    text(kMatchingPurpose),
    kBlankLine,
    text(kMatchingImpedance),
    text(kMatchingChoice),
    kBlankLine,
};

// Page 3: series gaps.
constexpr std::string_view kGapsGuideline[] = {
    " This section is fairly straightforward and serves mainly as a guideline.",
    "The number of gaps it gives is no strict rule: fewer gaps with more spacing",
    "can be used, or more gaps with less spacing.",
};
constexpr std::string_view kGapsStress[] = {
    " Experimentation is best, but bear in mind that excessive gap distances",
    "cause greater electrical stresses on the primary capacitor and on the drive",
    "transformer.",
};
// 10 lines, of which 6 are text; the two paragraphs are told apart by their indent only.
constexpr PageStep kGapsLayout[] = {
    kBlankLine, kTitleLine, kBackToCyan, kBlankLine, text(kGapsGuideline), text(kGapsStress), kBlankLine,
};

// Page 4: capacitor design.
constexpr std::string_view kCapacitorPurpose[] = {
    " This section aids in calculating the physical and electrical parameters of",
    "homemade primary energy discharge capacitors. Its use is straightforward,",
    "and the results it gives are accurate.",
};
// An array even for a single line, because text() takes a span of lines and not one string.
constexpr std::string_view kCapacitorStyles[] = {
    " Both flat plate construction and the rolled style are covered.",
};
// The same steps in the same order as page 3, but 8 lines in all, since the second paragraph has
// one line instead of three.
constexpr PageStep kCapacitorLayout[] = {
    kBlankLine, kTitleLine, kBackToCyan, kBlankLine, text(kCapacitorPurpose), text(kCapacitorStyles), kBlankLine,
};

// Page 5: flat spiral primary coil.
constexpr std::string_view kPrimaryPurpose[] = {
    " This section calculates the physical and electrical attributes of the",
    "primary coil. A flat spiral coil is, all things considered, the best way",
    "to go. KORVEX calculates the physical size and the inductance of the",
    "primary from the physical and electrical parameters of the secondary",
    "coil and from the value of the primary energy discharge",
    "capacitor.",
};
// The wiring is in series with the turns in use, so its inductance adds to theirs: if tuning calls
// for 50 microhenries and the wiring brings 2, the tap belongs where the coil gives 48.
constexpr std::string_view kPrimaryTap[] = {
    " It also shows the approximate placement of the adjustable tap used for",
    "tuning. KORVEX cannot take the inductance of the primary wiring into",
    "account, so the actual tap point may be slightly less in inductance than the",
    "calculated one. For this reason, stray inductance in the wiring should be",
    "kept to a minimum.",
};
// Resonant frequency falls with the square root of the inductance. With a secondary at 250 khz.
// the primary should reach down to about 150, which with the same capacitor takes (250 / 150)
// squared, or about 2.8 times, the inductance needed at 250.
constexpr std::string_view kPrimaryTuning[] = {
    " To allow for experimental tuning, the primary should be capable of being",
    "tuned about 100 khz. lower than the secondary coil's natural resonant",
    "frequency. Large gauge conductors should be used, as current losses (I x R)",
    "are high in the primary circuit.",
};
// Read the steps across each row, then down. With 21 lines (the title, 15 of text and 5 blank)
// this page and page 10 are the longest, so text added to either raises the greatest height a page
// needs.
constexpr PageStep kPrimaryLayout[] = {
    kBlankLine, kTitleLine,        kBackToCyan, kBlankLine,           text(kPrimaryPurpose),
    kBlankLine, text(kPrimaryTap), kBlankLine,  text(kPrimaryTuning), kBlankLine,
};

// Page 6: toroid and sphere charts.
constexpr std::string_view kTerminalCharts[] = {
    " These charts give the approximate capacitance of typical sizes of spheres",
    "and toroids. Their use is straightforward; it is usually best to use the",
    "largest terminal consistent with adequate input power.",
};
constexpr std::string_view kTerminalAdvice[] = {
    " Experimentation is the best route to optimum operation; toroid discharge",
    "terminals are suggested for best performance.",
};
// Three blank lines separate the title from the text, more than on any other page; the whole comes
// to 11 lines.
constexpr PageStep kTerminalLayout[] = {
    kBlankLine, kTitleLine, kBackToCyan,           kBlankLine,
    kBlankLine, kBlankLine, text(kTerminalCharts), text(kTerminalAdvice),
    kBlankLine,
};

// Page 7: rotary gap.
constexpr std::string_view kRotaryPurpose[] = {
    " This section calculates the break-per-second rate of the gap and also",
    "displays the electrode speed in mph and in feet per second.",
};
// 1500 RPM is 25 turns per second, so reaching the 400 bps named in the next paragraph at that
// speed takes 16 breaks per turn.
constexpr std::string_view kRotarySpeed[] = {
    " Faster electrode speeds help towards fast quench times, and the minimum",
    "speed recommended for a rotary is about 1500 RPM.",
};
// A 60 Hz supply has 120 half cycles per second, so 400 bps means about 3.3 breaks in each half
// cycle and 700 bps about 5.8. The figures hold for that supply frequency only, which is why the
// text names it.
constexpr std::string_view kRotaryBreakRate[] = {
    " For a non-synchronous rotary a minimum break rate of about 400 bps is",
    "recommended, with rates of 400-700 bps being typical, assuming a 60 Hz A.C.",
    "supply frequency.",
};
// Ends in three blank lines where the other pages have one or two; 15 lines in all.
constexpr PageStep kRotaryLayout[] = {
    kBlankLine,         kTitleLine, kBackToCyan,
    kBlankLine,         kBlankLine, text(kRotaryPurpose),
    text(kRotarySpeed), kBlankLine, text(kRotaryBreakRate),
    kBlankLine,         kBlankLine, kBlankLine,
};

// Page 8: formulas and wire chart.
constexpr std::string_view kFormulasPurpose[] = {
    " This section serves as a general reference and includes some of the",
    "formulas used during coil system design.",
};
// The blank line under the title comes before the change back to light cyan
// on this page only: each page's layout is its own fixed sequence of steps.
constexpr PageStep kFormulasLayout[] = {
    kTitleLine, kBlankLine, kBackToCyan, text(kFormulasPurpose), kBlankLine,
};

// Page 9: spark length against power input.
constexpr std::string_view kSparkPurpose[] = {
    " A reference chart of approximate spark length against power input. The",
    "figures are typical and relatively conservative: use them as a guide only.",
};
// 8 lines, of which only 2 are text; the blanks are spread as one above the title, two below it
// and two at the end.
constexpr PageStep kSparkLayout[] = {
    kBlankLine, kTitleLine, kBackToCyan, kBlankLine, kBlankLine, text(kSparkPurpose), kBlankLine, kBlankLine,
};

// Page 10: program introduction.
constexpr std::string_view kIntroPurpose[] = {
    " KORVEX was written as a time saver in the construction and design of Tesla",
    "coils. The information given in each segment is quite accurate, but the",
    "design and tuning of Tesla coils is an empirical process; this program does",
    "not change that, but it makes things much more predictable.",
};
// The last sentence describes how the calculators' dialogues behave, so a change in how they take
// a 0 has to be carried over to this text.
constexpr std::string_view kIntroFrequencyAndAbort[] = {
    " The frequency calculations in the secondary design segment are based on",
    "resonator formulas, and not on the wire length formulas that are so often",
    "used, which are worthless for this purpose. While using KORVEX, entering 0",
    "at the input prompt of a calculation aborts that segment of the",
    "calculation.",
};
constexpr std::string_view kIntroOpinion[] = {
    " Your opinion of KORVEX is welcome, and so is word of whether the program",
    "has helped you in the construction of these devices.",
};
// Where the opinions go: the project itself, not a person.
constexpr std::string_view kIntroContact[] = {
    "          Questions, opinions and reports:",
    "          the maintainers of KORVEX,",
    "          through the project named in the README file",
    "          that comes with the program.",
};
// 21 lines, divided as on page 5. The contact lines form a paragraph of their own between two
// blanks, and their ten-space indent is part of the text, not added by a step.
constexpr PageStep kIntroLayout[] = {
    kTitleLine, kBackToCyan,         kBlankLine, text(kIntroPurpose), kBlankLine, text(kIntroFrequencyAndAbort),
    kBlankLine, text(kIntroOpinion), kBlankLine, text(kIntroContact), kBlankLine,
};

// In help-menu order. The title of page 6 has two spaces between "Toroid" and
// "and": the titles are fixed text, space for space.
constexpr InformationPage kPages[kInformationPageCount] = {
    {"                            SECONDARY DESIGN", kSecondaryLayout, kMoreInfoUpper},
    {"                            Trans/capac. matching", kMatchingLayout, kMoreInfoUpper},
    {"                                Series Gaps", kGapsLayout, kMoreInfoLower},
    {"                         Capacitor design calculation", kCapacitorLayout, kMoreInfoLower},
    {"                      Spiral primary coil calculations", kPrimaryLayout, kMoreInfoUpper},
    {"                          Toroid  and Sphere charts", kTerminalLayout, kMoreInfoUpper},
    {"                       Rotary gap bps and speed calc.", kRotaryLayout, kMoreInfoUpper},
    {"                          Formula and wire chart", kFormulasLayout, kMoreInfoLower},
    {"                       Spark length vrs power input", kSparkLayout, kMoreInfoLower},
    {"                            Program introduction", kIntroLayout, kMoreInfoUpper},
};

}  // namespace

// Pages are numbered from 1 as in the help menu and the array from 0, so page 1 is kPages[0] and
// page 10 is kPages[9]. The order of the entries is thus the numbering: moving one renumbers
// pages. The reference is to a constant and stays valid for the whole run.
const InformationPage& information_page(int number) {
  // The range is the caller's duty: the assert checks it only in builds without NDEBUG, and no
  // other page stands in for a number outside it.
  assert(number >= 1 && number <= kInformationPageCount);
  return kPages[number - 1];
}

}  // namespace korvex
