// Google Benchmark for the field model: one whole design (the coil at its
// resolution and at half of it) bare, with a toroid, and with a ceiling, on
// one core. The targets: at most 1 ms per bare design and 2 ms with a
// top-load.

#include <benchmark/benchmark.h>

#include "field/field_model.h"

namespace korvex::bench {
namespace {

// A 20 inch by 5 inch winding of 930 turns, 12 inches above the floor.
FieldInputs bare_coil() {
  FieldInputs in;
  in.length = 20;
  in.diameter = 5;
  in.wire_diameter = 0.0215f;
  in.turns = 930;
  in.base_height = 12;
  return in;
}

void design(benchmark::State& state, FieldInputs in) {
  for (auto _ : state) {
    FieldModel model = design_field_model(in);
    benchmark::DoNotOptimize(model);
  }
}

void bare_design(benchmark::State& state) { design(state, bare_coil()); }

void toroid_design(benchmark::State& state) {
  FieldInputs in = bare_coil();
  in.top_load = TopLoadKind::Toroid;
  in.toroid_major = 24;
  in.toroid_minor = 6;
  design(state, in);
}

void toroid_under_ceiling(benchmark::State& state) {
  FieldInputs in = bare_coil();
  in.top_load = TopLoadKind::Toroid;
  in.toroid_major = 24;
  in.toroid_minor = 6;
  in.ceiling = 96;
  design(state, in);
}

BENCHMARK(bare_design)->Unit(benchmark::kMillisecond);
BENCHMARK(toroid_design)->Unit(benchmark::kMillisecond);
BENCHMARK(toroid_under_ceiling)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvex::bench

BENCHMARK_MAIN();
