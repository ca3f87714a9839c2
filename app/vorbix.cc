// The program entry. It reads no command line, environment or settings.
#include "app/program.h"

int main() { return vorbix::RunProgram(); }
