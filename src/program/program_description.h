#pragma once
// The program's description, `korvex --describe`: every command of the
// command table with what it declares, the version and the exit statuses, as
// one JSON document. The reference pages' option tables, the manual's option
// lists, the bash completion and the page's forms are made from it.

#include <string>

namespace korvex {

/// The description as one line of JSON and its newline.
std::string program_description();

}  // namespace korvex
