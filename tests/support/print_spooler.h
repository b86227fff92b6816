#pragma once
// A print spooler for the tests, and the sessions that print each sheet.

#include <string>
#include <vector>

namespace korvex::testing {

/// A session from the main menu to the "y" that asks for a sheet.
struct SheetSession {
  const char* section;
  const char* session;
};

/// One session for each sheet the program prints.
inline constexpr SheetSession kSheetSessions[] = {
    {"secondary coil", "1\n20\n5\n24\ny\n"},
    {"transformer matching", "2\n15000\n1\ny\n1\n60\ny\n"},
    {"series gaps", "3\n15000\ny\n"},
    {"flat plate capacitor", "4\n1\n.01\n10\n10\n1\n.0625\n14\ny\n"},
    {"rolled capacitor", "4\n2\n.03\n33\n10\n.01\ny\n"},
    {"flat spiral primary", "5\n200\n.01\n6\n.25\n.5\n.75\ny\n"},
};

/// Writes the script `dir`/spool and returns its path. Run as `spool DIR
/// STATUS`, it copies its standard input to the next numbered file DIR/jobN
/// (DIR/jobN.part until the input has ended), writes a receipt on standard
/// output, as spoolers do, and exits with STATUS.
std::string write_spooler_script(const std::string& dir);

/// The KORVEX_PRINTER value that runs that script on `dir` with `status`.
std::string spooler_printer(const std::string& dir, int status = 0);

/// The jobs the script has completed in `dir`, in order.
std::vector<std::string> spooled_jobs(const std::string& dir);

/// True when this process has no child left, ended or not: every one it
/// started has been waited for.
bool no_child_left();

}  // namespace korvex::testing
