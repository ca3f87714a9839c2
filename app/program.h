#ifndef VORBIX_APP_PROGRAM_H_
#define VORBIX_APP_PROGRAM_H_

namespace vorbix {

// The whole program: brings up the application, creates the main window,
// runs the message loop until the program is asked to end, and returns the
// exit code, which is 0 on every ordinary path.
int RunProgram();

}  // namespace vorbix

#endif  // VORBIX_APP_PROGRAM_H_
