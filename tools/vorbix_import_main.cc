// vorbix-import: turns a dictd dictionary into the program's two word lists.

#include <unistd.h>

#include <iostream>

#include "tools/import/import_command.h"
#include "tools/program.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return vorbix::ImportMain(vorbix::ArgumentsOf(argc, argv), std::cout, std::cerr,
                            isatty(STDERR_FILENO) == 1);
}
