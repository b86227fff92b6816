// The program's description against what the program does: every command of
// the table is in it, and each form's options, in --help's order with their
// value names, and its result keys are those its --help and --schema show.

#include "program/program_description.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "program/command_table.h"
#include "program/version.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string> words_of(const Json& command) {
  std::vector<std::string> words;
  for (const Json& word : command["words"]) words.push_back(word.get<std::string>());
  return words;
}

// "--name VALUE" per option line of a --help text, in its order.
std::vector<std::string> help_options(const std::string& help) {
  std::vector<std::string> options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  --", 0) != 0) continue;
    std::istringstream words(line);
    std::string name;
    std::string value;
    words >> name >> value;
    // A value name is in capitals or is the words it takes; help begins in lower case.
    const bool has_value =
        !value.empty() && (std::isupper(static_cast<unsigned char>(value[0])) || value == "a4|letter");
    options.push_back(has_value ? name + " " + value : name);
  }
  return options;
}

// What --help lists for a form of the description: its own options, then the common ones.
std::vector<std::string> described_options(const Json& form) {
  std::vector<std::string> options;
  for (const Json& option : form["options"]) {
    std::string line = "--" + option["name"].get<std::string>();
    if (option["kind"] == "word") {
      line += " WORD";
    } else if (option["kind"] == "number") {
      const std::string unit = option["unit"];
      line += " " + (unit.empty() ? std::string("N") : unit);
    }
    options.push_back(line);
  }
  for (const Json& option : form["common_options"]) {
    const std::string value = option["value"];
    options.push_back("--" + option["name"].get<std::string>() + (value.empty() ? "" : " " + value));
  }
  return options;
}

std::vector<std::string> keys_of(const Json& list) {
  std::vector<std::string> keys;
  for (const Json& item : list) keys.push_back(item["key"].get<std::string>());
  return keys;
}

std::vector<std::string> property_names(const Json& object) {
  std::vector<std::string> names;
  for (const auto& [name, value] : object["properties"].items()) names.push_back(name);
  return names;
}

class ProgramDescription : public ::testing::Test {
 protected:
  void SetUp() override { description_ = Json::parse(program_description()); }
  Json description_;
  TemporaryDirectory dir_;
};

TEST_F(ProgramDescription, NamesEveryCommandOfTheTableInItsOrder) {
  EXPECT_EQ(description_["version"], std::string(kVersion));
  std::vector<std::string> names;
  for (const Json& command : description_["commands"]) names.push_back(command["name"]);
  std::vector<std::string> table;
  for (const CommandEntry* entry : command_entries()) {
    table.emplace_back(entry->name);
    EXPECT_NE(entry->describe, nullptr) << entry->name;
  }
  EXPECT_EQ(names, table);
  const ProcessRun run = run_korvex_command({"--describe"}, dir_.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, program_description());
}

TEST_F(ProgramDescription, EachFormHasTheOptionsItsHelpLists) {
  for (const Json& command : description_["commands"]) {
    std::vector<const Json*> forms{&command};
    for (const Json& model : command["models"]) forms.push_back(&model);
    for (const Json* form : forms) {
      std::vector<std::string> args = words_of(command);
      if (form->contains("model")) args.insert(args.end(), {"--model", (*form)["model"].get<std::string>()});
      args.push_back("--help");
      SCOPED_TRACE(::testing::PrintToString(args));
      const ProcessRun run = run_korvex_command(args, dir_.path());
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(help_options(run.out), described_options(*form));
      EXPECT_EQ(run.out.substr(0, run.out.find('\n')), (*form)["summary"]);
    }
  }
}

TEST_F(ProgramDescription, EachFormHasTheResultKeysOfItsSchema) {
  for (const Json& command : description_["commands"]) {
    std::vector<const Json*> forms{&command};
    for (const Json& model : command["models"]) forms.push_back(&model);
    for (const Json* form : forms) {
      if ((*form)["more_results"] == true) continue;  // a list or a whole coil's objects besides the fields
      std::vector<std::string> args = words_of(command);
      if (form->contains("model")) args.insert(args.end(), {"--model", (*form)["model"].get<std::string>()});
      args.push_back("--schema");
      SCOPED_TRACE(::testing::PrintToString(args));
      const ProcessRun run = run_korvex_command(args, dir_.path());
      ASSERT_EQ(run.status, 0) << run.err;
      const Json schema = Json::parse(run.out)["properties"];
      const Json& results = schema.contains("results") ? schema["results"] : schema["rows"]["items"];
      EXPECT_EQ(property_names(results), keys_of((*form)["results"]));
    }
  }
}

}  // namespace
}  // namespace korvex::testing
