#include "command/inputs_file.h"

#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "command/command.h"
#include "command/command_line.h"

namespace korvex {
namespace {

// Numbers are read straight into singles, so that a value written in its
// shortest round-trip form comes back as exactly the working value it was.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

std::string shortest(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

std::optional<int> read_inputs_file(std::string_view command, std::span<const OptionShape> options,
                                    const std::string& path, std::vector<std::optional<std::string>>& texts) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const int error = errno;
    std::fprintf(stderr, "korvex %.*s: cannot read %s: %s\n", int(command.size()), command.data(), path.c_str(),
                 std::strerror(error));
    return kNoInputStatus;
  }
  std::stringstream text;
  text << in.rdbuf();
  const Json file = Json::parse(text.str(), nullptr, false);
  if (file.is_discarded() || !file.is_object()) return usage_error(command, path + " is not a JSON object");
  const Json& inputs = file.contains("inputs") ? file["inputs"] : file;
  if (!inputs.is_object()) return usage_error(command, path + ": \"inputs\" is not an object");

  for (const auto& [key, value] : inputs.items()) {
    std::size_t index = 0;
    while (index < options.size() && option_key(options[index].name) != key) ++index;
    if (index == options.size()) {
      return usage_error(command, path + ": unknown input \"" + key + "\" for korvex " + std::string(command));
    }
    const OptionShape& option = options[index];
    if (texts[index]) continue;  // given on the command line
    // A number that was left out is null in the output it came from.
    if (value.is_null() && option.kind == OptionKind::Number && (option.optional || !option.only_with.option.empty())) {
      continue;
    }
    const std::string wrong = path + ": input \"" + key + "\" wants " + option_wants(option);
    switch (option.kind) {
      case OptionKind::Number:
        if (!value.is_number()) return usage_error(command, wrong);
        texts[index] = shortest(value.get<float>());
        break;
      case OptionKind::Word:
        if (!value.is_string()) return usage_error(command, wrong);
        texts[index] = value.get<std::string>();
        break;
      case OptionKind::Flag:
        if (!value.is_boolean()) return usage_error(command, wrong);
        if (value.get<bool>()) texts[index] = std::string();
        break;
    }
  }
  return std::nullopt;
}

}  // namespace korvex
