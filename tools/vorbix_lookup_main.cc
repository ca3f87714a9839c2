// vorbix-lookup: answers words from the command line or standard input the way
// the dictionary window would.

#include <iostream>

#include "tools/lookup_command.h"
#include "tools/program.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return vorbix::LookupMain(vorbix::ArgumentsOf(argc, argv), std::cin, std::cout, std::cerr);
}
