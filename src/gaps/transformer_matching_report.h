#pragma once
// The transformer matching's report and its printed sheet, written from a
// design. No questions and no console: the dialogue, the command and the
// printer all write through these.

#include "gaps/transformer_matching_calc.h"
#include "rules/line_output.h"

namespace korvex {

/// The report as far as the design got: for a pole transformer its
/// short-period power with the advice on duty cycle; then the largest
/// capacitance and its voltage rating. Nothing for a refused design.
void write_transformer_match_report(LineOutput& out, const TransformerMatch& match);

/// The five lines of the printed sheet of an accepted design.
void print_transformer_match_sheet(LineOutput& out, const TransformerMatch& match);

}  // namespace korvex
