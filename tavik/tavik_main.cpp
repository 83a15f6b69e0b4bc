// The `tavik` executable.
#include <csignal>

#include "archive/live_temporaries.h"
#include "main/program.h"

int main(int argc, char** argv) {
  // A closed pipe is a write error to report, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);
  // Ctrl-C while a library is saved leaves the old archive and no temporary file beside it.
  archive::remove_live_temporaries_on_signals();
  return main_program::main(std::vector<std::string>(argv, argv + argc));
}
