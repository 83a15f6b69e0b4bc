// The program main of `tavik`: parse the command line, choose colours, dispatch the command.
#pragma once

#include <string>
#include <vector>

namespace main_program {

// The process's exit status for a command line (program name first).
int main(const std::vector<std::string>& arguments);

}  // namespace main_program
