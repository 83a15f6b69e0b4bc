// The `tavik` executable.
#include <csignal>

#include "main/program.h"

int main(int argc, char** argv) {
  // A closed pipe is a write error to report, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);
  return main_program::main(std::vector<std::string>(argv, argv + argc));
}
