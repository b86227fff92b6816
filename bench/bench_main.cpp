// Google Benchmark programs for the pure functions, each beside its baseline
// in the same run: the free number format and the data formats' shortest
// number writer against std::to_chars (shortest),
// the input line's number rule against std::from_chars, and the secondary
// coil's values and the spiral turn search against the same formulas in
// plain double arithmetic. After the usual table it prints the time per value
// of each pair, their ratio and its target.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench_values.h"
#include "command/data_format.h"
#include "primary/spiral_primary_calc.h"
#include "rules/number_format.h"
#include "rules/number_input.h"
#include "secondary/secondary_coil_calc.h"

namespace korvex::bench {
namespace {

template <class Values>
void count_items(benchmark::State& state, const Values& values) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(values.size()));
}

void format_free_over(benchmark::State& state, const std::vector<float>& values) {
  for (auto _ : state) {
    for (float value : values) {
      std::string text = format_free(value);
      benchmark::DoNotOptimize(text);
    }
  }
  count_items(state, values);
}

void to_chars_over(benchmark::State& state, const std::vector<float>& values) {
  for (auto _ : state) {
    for (float value : values) {
      char text[32];
      const auto result = std::to_chars(text, text + sizeof text, value);
      benchmark::DoNotOptimize(text);
      benchmark::DoNotOptimize(result.ptr);
    }
  }
  count_items(state, values);
}

void write_shortest_over(benchmark::State& state, const std::vector<float>& values) {
  for (auto _ : state) {
    for (float value : values) {
      char text[kShortestRoom];
      char* end = write_shortest(text, value);
      benchmark::DoNotOptimize(text);
      benchmark::DoNotOptimize(end);
    }
  }
  count_items(state, values);
}

void parse_number_over(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) {
      // Taken as the console takes it (main checks that none is refused).
      if (const std::optional<float> value = parse_number(text)) {
        benchmark::DoNotOptimize(*value);
      } else {
        benchmark::DoNotOptimize(text);
      }
    }
  }
  count_items(state, texts);
}

void from_chars_over(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) {
      float value = 0;
      const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
      benchmark::DoNotOptimize(result.ptr);
    }
  }
  count_items(state, texts);
}

void secondary_coil(benchmark::State& state) {
  const std::vector<Winding>& windings = typical_windings();
  for (auto _ : state) {
    for (const Winding& w : windings) {
      SecondaryCoil coil = design_secondary_coil({w.length, w.diameter, w.gauge});
      benchmark::DoNotOptimize(coil);
    }
  }
  count_items(state, windings);
}

/// The report's values from the same formulas, in double throughout: no
/// rounding steps, no fault checks.
struct PlainSecondary {
  double turns, frequency, wire_length, inductance_uh, rf_resistance, reactance, unloaded_q, capacitance_pf, loaded_q,
      lowered_frequency;
};

PlainSecondary plain_secondary(double l, double d, double wire) {
  PlainSecondary r{};
  r.turns = l / wire;
  r.frequency = std::pow(l / d, 0.2) * 1.175 / (r.turns * d) * 1e6;
  r.wire_length = d * 3.14 * r.turns / 12;
  const double radius = d / 2;
  r.inductance_uh = radius * radius * r.turns * r.turns / (9 * radius + 10 * l);
  const double mhz = r.frequency / 1000;
  r.rf_resistance = std::sqrt(mhz) * 0.02 / (wire - 0.0018) / 2 * r.wire_length;
  r.reactance = 6.28 * mhz * r.inductance_uh;
  r.unloaded_q = r.reactance / r.rf_resistance;
  r.capacitance_pf = 1 / (39.43 * mhz * mhz * (r.inductance_uh / 1e6));
  r.loaded_q = r.unloaded_q / 2.8;
  r.lowered_frequency = r.frequency * 0.707;
  return r;
}

void plain_secondary_coil(benchmark::State& state) {
  const std::vector<Winding>& windings = typical_windings();
  for (auto _ : state) {
    for (const Winding& w : windings) {
      PlainSecondary results = plain_secondary(w.length, w.diameter, w.wire_diameter);
      benchmark::DoNotOptimize(results);
    }
  }
  count_items(state, windings);
}

void spiral_search(benchmark::State& state) {
  const std::vector<SpiralCase>& cases = typical_spirals();
  for (auto _ : state) {
    for (const SpiralCase& c : cases) {
      SpiralSearch search = find_spiral_turns(c.geometry, c.needed);
      benchmark::DoNotOptimize(search);
    }
  }
  count_items(state, cases);
}

/// Wheeler's flat spiral from 3 turns up, in double, keeping nothing but the
/// turn count reached (-1 when 3 turns are already too many, 16 for none).
int plain_spiral_turns(const SpiralGeometry& g, double needed) {
  for (int n = kFirstSpiralTurns; n <= kLastSpiralTurns; ++n) {
    const double width = double(g.conductor_diameter) * n + double(g.turn_spacing) * (n - 1);
    const double radius = width / 2 + double(g.secondary_diameter) / 2 + g.inside_clearance;
    const double inductance = radius * radius * n * n / (8 * radius + 11 * width);
    if (n == kFirstSpiralTurns && inductance > needed) return -1;
    if (inductance >= needed) return n;
  }
  return kLastSpiralTurns + 1;
}

void plain_spiral_search(benchmark::State& state) {
  const std::vector<SpiralCase>& cases = typical_spirals();
  for (auto _ : state) {
    for (const SpiralCase& c : cases) {
      int turns = plain_spiral_turns(c.geometry, c.needed);
      benchmark::DoNotOptimize(turns);
    }
  }
  count_items(state, cases);
}

/// A measured function, its baseline and the most the ratio may be (0: none).
struct Pair {
  const char* measured;
  const char* baseline;
  double target;
};

constexpr Pair kPairs[] = {
    {"format_free/random", "to_chars_shortest/random", 3},
    {"format_free/design", "to_chars_shortest/design", 3},
    {"write_shortest/random", "to_chars_shortest/random", 1},
    {"write_shortest/design", "to_chars_shortest/design", 1},
    {"parse_number/random", "from_chars/random", 2},
    {"parse_number/typed", "from_chars/typed", 2},
    {"design_secondary_coil/typical", "plain_double_secondary/typical", 0},
    {"find_spiral_turns/typical", "plain_double_spiral/typical", 0},
};

/// The console table of the aggregates (mean, median, spread of the
/// repetitions), keeping the nanoseconds per value of each repetition of each
/// benchmark for the pairs.
class PairReporter : public benchmark::ConsoleReporter {
 public:
  PairReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> aggregates;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate) {
        aggregates.push_back(run);
        continue;
      }
      if (run.error_occurred) continue;
      const auto rate = run.counters.find("items_per_second");
      if (rate == run.counters.end() || rate->second.value <= 0) continue;
      nanoseconds_[run.run_name.function_name].push_back(1e9 / rate->second.value);
    }
    if (!aggregates.empty()) ConsoleReporter::ReportRuns(aggregates);
  }

  /// Prints the pairs by the median of their repetitions; false when a ratio
  /// misses its target.
  bool print_pairs() const {
    std::printf("\nnanoseconds per value, median of the repetitions\n");
    std::printf("%-32s %9s   %-32s %9s %8s %12s\n", "measured", "ns", "baseline", "ns", "ratio", "target");
    bool all_met = true;
    for (const Pair& pair : kPairs) {
      const std::optional<double> measured = median(pair.measured);
      const std::optional<double> baseline = median(pair.baseline);
      if (!measured || !baseline) continue;
      const double ratio = *measured / *baseline;
      char target[32] = "-";
      if (pair.target > 0) {
        const bool met = ratio <= pair.target;
        all_met = all_met && met;
        std::snprintf(target, sizeof target, "<= %.0fx %s", pair.target, met ? "met" : "MISSED");
      }
      std::printf("%-32s %9.1f   %-32s %9.1f %7.2fx %12s\n", pair.measured, *measured, pair.baseline, *baseline, ratio,
                  target);
    }
    return all_met;
  }

 private:
  std::optional<double> median(const std::string& name) const {
    const auto found = nanoseconds_.find(name);
    if (found == nanoseconds_.end() || found->second.empty()) return std::nullopt;
    std::vector<double> sorted = found->second;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  }

  std::map<std::string, std::vector<double>> nanoseconds_;
};

constexpr int kRepetitions = 9;

void register_all() {
  auto add = [](const char* name, auto function) {
    benchmark::RegisterBenchmark(name, function)->Repetitions(kRepetitions)->MinTime(0.2);
  };
  add("format_free/random", [](benchmark::State& s) { format_free_over(s, random_normal_floats()); });
  add("to_chars_shortest/random", [](benchmark::State& s) { to_chars_over(s, random_normal_floats()); });
  add("format_free/design", [](benchmark::State& s) { format_free_over(s, design_floats()); });
  add("to_chars_shortest/design", [](benchmark::State& s) { to_chars_over(s, design_floats()); });
  add("write_shortest/random", [](benchmark::State& s) { write_shortest_over(s, random_normal_floats()); });
  add("write_shortest/design", [](benchmark::State& s) { write_shortest_over(s, design_floats()); });
  add("parse_number/random", [](benchmark::State& s) { parse_number_over(s, random_texts()); });
  add("from_chars/random", [](benchmark::State& s) { from_chars_over(s, random_texts()); });
  add("parse_number/typed", [](benchmark::State& s) { parse_number_over(s, typed_texts()); });
  add("from_chars/typed", [](benchmark::State& s) { from_chars_over(s, typed_texts()); });
  add("design_secondary_coil/typical", secondary_coil);
  add("plain_double_secondary/typical", plain_secondary_coil);
  add("find_spiral_turns/typical", spiral_search);
  add("plain_double_spiral/typical", plain_spiral_search);
}

}  // namespace
}  // namespace korvex::bench

int main(int argc, char** argv) {
  // The repetitions of all the benchmarks are run in random order, so that a
  // machine busy with something else for a while weighs on a function and its
  // baseline alike.
  std::vector<char*> arguments(argv, argv + argc);
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleaving);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 64;
  using namespace korvex::bench;
  if (random_normal_floats().empty() || design_floats().empty() || typed_texts().empty() ||
      typical_windings().empty() || typical_spirals().empty()) {
    std::fputs("korvex_bench: a set of values is empty\n", stderr);
    return 1;
  }
  // Both sides of a pair must do the same work: every text is a number that
  // parse_number and from_chars read alike.
  for (const auto* texts : {&random_texts(), &typed_texts()}) {
    for (const std::string& text : *texts) {
      float expected = 0;
      std::from_chars(text.data(), text.data() + text.size(), expected);
      const std::optional<float> parsed = korvex::parse_number(text);
      if (!parsed || *parsed != expected) {
        std::fprintf(stderr, "korvex_bench: \"%s\" is read differently\n", text.c_str());
        return 1;
      }
    }
  }
  // The sweep's number writer and to_chars write the same texts.
  for (const auto* values : {&random_normal_floats(), &design_floats()}) {
    for (const float value : *values) {
      char expected[64];
      char got[korvex::kShortestRoom];
      const std::string_view want(expected, std::to_chars(expected, expected + sizeof expected, value).ptr);
      if (std::string_view(got, korvex::write_shortest(got, value)) != want) {
        std::fprintf(stderr, "korvex_bench: %.9g is written differently\n", double(value));
        return 1;
      }
    }
  }
  korvex::bench::register_all();
  korvex::bench::PairReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.print_pairs() ? 0 : 1;
}
