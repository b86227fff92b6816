#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "command/command_line.h"

namespace korvex {
namespace {

ValueSet set_of(const std::string& text) {
  auto parsed = parse_value_set(text);
  EXPECT_TRUE(std::holds_alternative<ValueSet>(parsed)) << text;
  return std::get<ValueSet>(std::move(parsed));
}

/// A sweep over `texts` (one per option), nested in `nesting`'s order.
CommandValues sweep_of(const std::vector<std::string>& texts, const std::vector<std::size_t>& nesting) {
  CommandValues values;
  for (const std::string& text : texts) {
    values.sets.push_back(set_of(text));
    values.combinations *= values.sets.back().size();
  }
  values.nesting = nesting;
  values.sweep = true;
  return values;
}

// The walk gives each combination of its shard exactly as the division of
// the index gives it: from any first index, for any stride, across every
// carry from one option to the next, a stride beyond the whole sweep
// included.
TEST(CombinationWalk, SameValuesAsTheIndexGives) {
  const std::vector<CommandValues> sweeps = {
      sweep_of({"10:17:0.5", "5,6", "22:26:2"}, {0, 1, 2}),
      sweep_of({"10:17:0.5", "5,6", "22:26:2"}, {2, 0, 1}),
      sweep_of({"1,2,3,4,5,6,7", "9"}, {1, 0}),  // one option at one value
      sweep_of({"0:1:0.25"}, {0}),
      sweep_of({"1,2", "3,4,5", "6,7,8,9", "10,11"}, {3, 1, 0, 2}),
  };
  for (const CommandValues& values : sweeps) {
    const std::size_t options = values.sets.size();
    for (const std::uint64_t stride : {1u, 2u, 3u, 4u, 7u, 29u, 1000u}) {
      for (std::uint64_t first = 0; first < std::min<std::uint64_t>(stride, 5); ++first) {
        CombinationWalk walk(values, first, stride);
        std::vector<float> walked(options);
        std::vector<float> expected(options);
        for (std::uint64_t i = first; i < values.combinations; i += stride) {
          walk.next(walked);
          combination_values(values, i, expected);
          ASSERT_EQ(walked, expected) << "combination " << i << " of stride " << stride;
        }
      }
    }
  }
}

// The progress line's total for a shard: the indices i below the count with
// i mod N = K - 1, a shard with nothing to do included.
TEST(CombinationWalk, ShardCombinationsCountTheShardsIndices) {
  for (const std::uint64_t combinations : {1u, 2u, 7u, 12u, 100001u}) {
    for (const std::uint64_t count : {1u, 2u, 3u, 4u, 5u, 13u}) {
      for (std::uint64_t index = 0; index < count; ++index) {
        CommandValues values;
        values.combinations = combinations;
        values.shard_index = index;
        values.shard_count = count;
        std::uint64_t expected = 0;
        for (std::uint64_t i = 0; i < combinations; ++i) expected += i % count == index ? 1 : 0;
        EXPECT_EQ(shard_combinations(values), expected) << index + 1 << "/" << count << " of " << combinations;
      }
    }
  }
}

}  // namespace
}  // namespace korvex
