#pragma once
// The help menu and its ten pages (main-menu choice 6).

namespace korvex {

class Console;

/// Shows the help menu and the pages chosen from it until a page's closing
/// question is answered with anything but yes, or choice 11 is made.
void ProgramInformation(Console& con);

}  // namespace korvex
