#include "app/program.h"

#include "app/main.h"
#include "gui/application.h"

namespace vorbix {

int RunProgram() {
  gui::Application application;
  // Start-up runs outside any event handler, so it gets a boundary of its
  // own: an error there is shown like one in a handler.
  application.Guard([&] {
    application.Initialize();
    application.CreateForm(Form1);
  });
  application.Guard([&] { application.Run(); });
  return 0;
}

}  // namespace vorbix
