#pragma once
// A command's sweep: every combination of its options' lists and ranges (or
// a shard of them), one CSV or JSON row per design, streamed in blocks of
// whole rows, with a progress line on a terminal and a stop between two rows
// when a signal asks for one.

#include <cstdint>
#include <span>
#include <vector>

#include "command/command_line.h"
#include "command/command_output.h"
#include "command/command_streams.h"
#include "command/design_declaration.h"
#include "command/design_rows.h"
#include "command/sweep_progress.h"

namespace korvex {

/// Writes the sweep's rows and returns 0, or 128 + the signal that stopped
/// it. Throws WriteFailure when standard output takes no more.
template <class Design>
int run_design_sweep(CommandStreams& streams, const DesignCommand<Design>& command, const CommandArguments& parsed,
                     const CommandValues& values, const command_detail::InputKeys& keys) {
  CommandOutput out(streams);
  std::vector<float> inputs(command.options.size());
  if (!parsed.json) append_csv_header(out.buffer(), command, keys);
  command_detail::Progress progress(shard_combinations(values), streams.progress_shown());
  std::uint64_t done = 0;
  CombinationWalk walk(values, values.shard_index, values.shard_count);
  for (std::uint64_t i = values.shard_index; i < values.combinations; i += values.shard_count) {
    walk.next(inputs);
    const Design design = command.design(inputs);
    if (!parsed.accepted_only || command.accepted(design)) {
      if (parsed.json) {
        append_json_line(out.buffer(), command, keys, inputs, design);
      } else {
        append_csv_row(out.buffer(), command, inputs, design);
      }
      out.row_done();
    }
    progress.tick(++done);
    if (const int status = command_detail::stop_status()) {
      out.flush();
      return status;
    }
  }
  out.flush();
  return 0;
}

}  // namespace korvex
