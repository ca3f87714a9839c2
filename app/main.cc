#include "app/main.h"

#include <QScrollBar>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "app/about.h"
#include "dictionary/lookup.h"
#include "dictionary/word_lists.h"
#include "gui/application.h"
#include "ui_tform1.h"

namespace vorbix {

TForm1* Form1 = nullptr;
WordList EnglishFile;
WordList TurkishFile;

void TForm1::ReadLayout() {
  Ui::TForm1 layout;
  layout.setupUi(this);
  Edit1 = layout.Edit1;
  Label1 = layout.Label1;
  MainMenu1 = layout.MainMenu1;
  Memo1 = layout.Memo1;
  MenuItem1 = layout.MenuItem1;
  MenuItem2 = layout.MenuItem2;
  MenuItem3 = layout.MenuItem3;
  MenuItem4 = layout.MenuItem4;
  // The label takes the size of its text in the font it is drawn with.
  Label1->adjustSize();

  OnCreate([this] { FormCreate(); });
  OnClose([this](gui::CloseAction& action) { FormClose(action); });
  Connect(Edit1, &QLineEdit::textChanged, [this] { Edit1Change(); });
  Connect(MenuItem3, &QAction::triggered, [this] { MenuItem3Click(); });
  Connect(MenuItem4, &QAction::triggered, [this] { MenuItem4Click(); });
}

void TForm1::Edit1Change() {
  const std::optional<std::string> line =
      LookUp(EnglishFile, TurkishFile, Edit1->text().toStdString());
  Memo1->clear();
  Memo1->appendPlainText(QString::fromStdString(line.value_or(std::string())));
  // Adding a line leaves the view at its end; the result area has no scroll
  // bars, and an entry longer than the area must be read from its start. The
  // caret stays at the end, where text typed into the area goes.
  Memo1->verticalScrollBar()->setValue(0);
}

void TForm1::FormClose(gui::CloseAction& /*action*/) { EndingSteps(); }

void TForm1::FormCreate() {
  OpenWordLists(
      EnglishFile, TurkishFile,
      [this](std::string_view /*path*/, std::string_view /*message*/) {
        Owner().MessageBox(QStringLiteral("English or Turkish files can not find!"));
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
