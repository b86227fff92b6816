#include "program/program_description.h"

#include <nlohmann/json.hpp>

#include "command/command_description.h"
#include "command/exit_status.h"
#include "program/command_table.h"
#include "program/version.h"

namespace korvex {

std::string program_description() {
  using Json = nlohmann::ordered_json;
  Json description{{"program", "korvex"}, {"version", kVersion}};
  Json& commands = description["commands"] = Json::array();
  for (const CommandEntry* entry : command_entries()) {
    // An entry that declares nothing is still named, with its summary and no
    // form; the description's test fails on it.
    if (entry->describe == nullptr) {
      Json named = command_description_json(entry->name, {});
      named["summary"] = entry->summary;
      commands.push_back(std::move(named));
      continue;
    }
    commands.push_back(command_description_json(entry->name, entry->describe()));
  }
  Json& statuses = description["exit_statuses"] = Json::array();
  for (const ExitStatus& status : exit_statuses()) {
    statuses.push_back(Json{{"status", status.status}, {"meaning", status.meaning}, {"detail", status.detail}});
  }
  return description.dump() + '\n';
}

}  // namespace korvex
