#ifndef VORBIX_APP_MAIN_H_
#define VORBIX_APP_MAIN_H_

#include "dictionary/word_list.h"
#include "gui/controls.h"
#include "gui/form.h"

namespace vorbix {

// The main window: the word box, the result area and the menu. Its look and
// the values of its controls come from the layout TFORM1
// (resources/tform1.ui).
class TForm1 : public gui::Form {
 public:
  TForm1() : gui::Form("TFORM1") {}

  gui::Edit* Edit1 = nullptr;           // the word box
  gui::Label* Label1 = nullptr;         // "Word"
  gui::Component* MainMenu1 = nullptr;  // the menu bar
  gui::Memo* Memo1 = nullptr;           // the result area
  gui::MenuItem* MenuItem1 = nullptr;   // "File"
  gui::MenuItem* MenuItem2 = nullptr;   // "Help"
  gui::MenuItem* MenuItem3 = nullptr;   // "Exit"
  gui::MenuItem* MenuItem4 = nullptr;   // "About"

  // One complete lookup of the word box's text; its line replaces the
  // result area. A failing lookup leaves the result area as it was.
  void Edit1Change();
  // A close request: the ending steps; the close action stays as it came.
  void FormClose(gui::CloseAction& action);
  // Opens both word lists, or reports that they cannot be found, closes
  // what is open and asks the application to end.
  void FormCreate();
  // "Exit": the ending steps, without closing the window.
  void MenuItem3Click();
  // "About": a new About window, shown modally until it is closed.
  void MenuItem4Click();

 protected:
  void ReadLayout() override;

 private:
  // Closes the lists that are open, English first, and asks the application
  // to end.
  void EndingSteps();
};

// The main window, set as soon as it is being created.
extern TForm1* Form1;

// The two word lists, open from start-up until an ending path closes them.
extern WordList EnglishFile;
extern WordList TurkishFile;

}  // namespace vorbix

#endif  // VORBIX_APP_MAIN_H_
