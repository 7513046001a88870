#pragma once

#include <iosfwd>
#include <string>

#include "drive/driver.h"

namespace drive {

/// Carries out one command, and answers with one line of JSON: {"ok":true,...} or {"ok":false,"error":"..."}.
std::string answer(Driver& driver, const std::string& line);

/// Answers the commands in `in`, one a line, until it or the game ends. Skips blank lines and those starting with ";".
void serve(Driver& driver, std::istream& in, std::ostream& out);

/// One line for each command, with its arguments.
std::string commandSummary();

}  // namespace drive
