#include "app/main.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/about.h"
#include "dictionary/lookup.h"
#include "dictionary/word_lists.h"
#include "gui/application.h"

namespace vorbix {

TForm1* Form1 = nullptr;
WordList EnglishFile;
WordList TurkishFile;

void TForm1::ReadLayout() {
  Edit1 = Find<gui::Edit>("Edit1");
  Label1 = Find<gui::Label>("Label1");
  MainMenu1 = Find<gui::Component>("MainMenu1");
  Memo1 = Find<gui::Memo>("Memo1");
  MenuItem1 = Find<gui::MenuItem>("MenuItem1");
  MenuItem2 = Find<gui::MenuItem>("MenuItem2");
  MenuItem3 = Find<gui::MenuItem>("MenuItem3");
  MenuItem4 = Find<gui::MenuItem>("MenuItem4");

  OnCreate([this] { FormCreate(); });
  OnClose([this](gui::CloseAction& action) { FormClose(action); });
  Edit1->OnChange([this] { Edit1Change(); });
  MenuItem3->OnClick([this] { MenuItem3Click(); });
  MenuItem4->OnClick([this] { MenuItem4Click(); });
}

void TForm1::Edit1Change() {
  const std::optional<std::string> line = LookUp(EnglishFile, TurkishFile, Edit1->Text());
  Memo1->Clear();
  Memo1->AddLine(line.value_or(std::string()));
}

void TForm1::FormClose(gui::CloseAction& /*action*/) { EndingSteps(); }

void TForm1::FormCreate() {
  OpenWordLists(
      EnglishFile, TurkishFile,
      [this](std::string_view path, const IOError& error) {
        // The message box keeps its words; which list failed, and why, goes
        // to standard error.
        std::fprintf(stderr, "%s: %.*s: %s\n", Owner().Title().c_str(),
                     static_cast<int>(path.size()), path.data(), error.what());
        Owner().ShowMessage("English or Turkish files can not find!");
      },
      [this] { Owner().RequestTermination(); });
}

void TForm1::MenuItem3Click() { EndingSteps(); }

// Every command builds a new window, so it always opens as its layout has
// it; the windows of earlier commands stay hidden until the program ends.
void TForm1::MenuItem4Click() {
  Owner().CreateForm(formabout);
  Owner().ShowModal(*formabout);
}

void TForm1::EndingSteps() {
  CloseWordLists(EnglishFile, TurkishFile);
  Owner().RequestTermination();
}

}  // namespace vorbix
