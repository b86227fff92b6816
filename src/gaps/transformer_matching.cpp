#include "gaps/transformer_matching.h"

#include <optional>
#include <string>

#include "frame/dialogue.h"
#include "frame/console.h"
#include "rules/number_format.h"
#include "rules/number_input.h"
#include "gaps/transformer_matching_calc.h"

namespace korvex {
namespace {

/// The mask in which the capacitance is shown and printed.
constexpr const char* kCapacitanceMask = "The maximum primary capacitance you can use is #.#### u.f.d.";

/// The section's working values, kept from one round to the next.
struct MatchingValues {
  float secondary_volts = 0;
  float gap_type = 0;
  std::string break_rate_answer;
  float transformer_type = 0;
  float rating = 0;
  MatchingResult result{};
  std::string hard_copy_answer;
  std::string more_answer;
};

void show_title(Console& con) {
  con.set_foreground(kYellow);
  con.line();
  con.line(Column{23}, "TRANSFORMER/CAPACITOR MATCHING");
  con.set_foreground(kLightCyan);
  con.line();
}

/// The secondary voltage, asked below a fresh title after each refusal (the
/// screen is not cleared); nothing when the user aborts with 0.
std::optional<float> ask_secondary_volts(Console& con) {
  for (;;) {
    show_title(con);
    con.line("What is your transformer secondary R.M.S. voltage");
    const float volts = con.ask_number();
    if (volts == 0) {
      con.line("ABORTED");
      return std::nullopt;
    }
    con.line();
    if (volts < kLeastSecondaryVolts) {
      con.line("VOLTAGE MUST BE 5000 OR GREATER");
      con.warning_beep();
      con.line();
      continue;
    }
    if (volts > kMostSecondaryVolts) {
      con.line("MUST BE LESS THAN 50000 VOLTS !!!");
      con.warning_beep();
      continue;
    }
    return volts;
  }
}

/// The gap type, and for a rotary gap (exactly 1) whether it breaks faster
/// than 360 per second.
void ask_gap(Console& con, MatchingValues& values) {
  con.line("Is the spark gap a (1) rotary or (2) fixed");
  values.gap_type = con.ask_number();
  if (values.gap_type == 1) {
    con.line("Will the break rate exceed 360 bps?  Y OR N");
    values.break_rate_answer = con.ask_answer();
  } else {
    // The original kept the answer of an earlier rotary round, so a fixed gap
    // could still get the 0.8 factor; a round that does not ask forgets it.
    values.break_rate_answer.clear();
  }
}

/// Only exactly 1 is a neon transformer; every other type is rated in V.A.
TransformerKind ask_transformer_kind(Console& con, MatchingValues& values) {
  con.line();
  con.line("What type transformer? 1=neon (shunted), 2=pole & potential (nonshunted)");
  values.transformer_type = con.ask_number();
  return values.transformer_type == 1 ? TransformerKind::Neon : TransformerKind::Pole;
}

/// The neon current in milliamperes, asked again below 15; nothing on 0.
std::optional<float> ask_neon_milliamperes(Console& con) {
  for (;;) {
    con.line("What is your transformer(s) maximum secondary current in m.a.");
    const float milliamperes = con.ask_number();
    if (milliamperes == 0) {
      con.line("ABORTED");
      return std::nullopt;
    }
    if (milliamperes >= kLeastNeonMilliamperes) return milliamperes;
    con.line("NOT ENOUGH CURRENT FOR TESLA COIL WORK, THIS PROGRAM REQUIRES AT LEAST 15 MA.");
    con.warning_beep();
    con.line();
  }
}

/// The continuous V.A. rating (any sign); nothing on 0.
std::optional<float> ask_volt_amperes(Console& con) {
  con.line();
  con.line("What is the continuous V.A. rating of your transformer?");
  const float volt_amperes = con.ask_number();
  if (volt_amperes == 0) {
    con.line("ABORTED");
    return std::nullopt;
  }
  return volt_amperes;
}

void show_short_period_power(Console& con, float watts) {
  con.line();
  con.line(" This transformer should be capable of", watts, "watts for short periods");
  con.line("at a duty cycle of about 10% (I.E. 10 seconds on - 90 seconds off)");
  con.line("assuming a reasonable value of percent impedance.");
  con.line("Any amount of current limiting will reduce this level.");
}

void show_capacitor(Console& con, const MatchingResult& r) {
  con.line();
  con.line(format_masked(kCapacitanceMask, {r.capacitance_microfarads}));
  con.line();
  con.line("It should have a voltage rating (sinewave) of at least", r.capacitor_rating_volts,
           "volts A.C.");
  con.line("to insure reliability!");
  con.line();
}

void offer_hard_copy(Console& con, MatchingValues& values) {
  con.line("DO YOU WANT A HARD COPY Y OR N");
  values.hard_copy_answer = con.ask_answer();
  if (!is_yes(values.hard_copy_answer)) return;
  const MatchingResult& r = values.result;
  HardCopy& printer = con.printer();
  printer.line("TRANSFORMER/CAPACITOR MATCHING");
  printer.line("TRANSFORMER PEAK SECONDARY VOLTAGE IS", r.peak_volts, "VOLTS");
  printer.line(format_masked(kCapacitanceMask, {r.capacitance_microfarads}));
  printer.line("THE CAPACITOR VOLTAGE RATING SHOULD BE", r.capacitor_rating_volts, "VOLTS A.C.");
  printer.line(std::string(67, '*'));
}

/// One round, from the cleared screen to just before the closing question.
void run_round(Console& con, MatchingValues& values) {
  setup_screen(con);
  const std::optional<float> volts = ask_secondary_volts(con);
  if (!volts) return;
  values.secondary_volts = *volts;
  ask_gap(con, values);
  const TransformerKind kind = ask_transformer_kind(con, values);
  const std::optional<float> rating =
      kind == TransformerKind::Neon ? ask_neon_milliamperes(con) : ask_volt_amperes(con);
  if (!rating) return;
  values.rating = *rating;
  if (kind == TransformerKind::Pole) con.clear();
  run_calculation(con, [&] {
    const MatchingInputs inputs{values.secondary_volts, kind, values.rating,
                                is_yes(values.break_rate_answer)};
    values.result = transformer_supply(inputs);
    if (kind == TransformerKind::Pole) show_short_period_power(con, values.result.short_period_watts);
    size_capacitor(inputs, values.result);
    show_capacitor(con, values.result);
    offer_hard_copy(con, values);
  });
}

}  // namespace

void TransformerMatching(Console& con) {
  MatchingValues values;
  do {
    run_round(con, values);
    con.line("DO YOU WANT TO DO MORE Y OR N");
    values.more_answer = con.ask_answer();
  } while (is_yes(values.more_answer));
}

}  // namespace korvex
