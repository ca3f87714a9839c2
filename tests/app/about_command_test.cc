// "Help" > "About": how the modal run ends, a new window for every command,
// the main window meanwhile, a window that cannot be built, and a close
// request to the application while the window is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "app/about.h"
#include "gui/desktop_position.h"
#include "tests/app/about_window_fixture.h"
#include "tests/gui/modal_watch.h"

namespace vorbix::testing {
namespace {

const QString kTail =
    "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

// Counts the About windows that are shown.
class AboutShowCounter : public QObject {
 public:
  int shows = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && dynamic_cast<Tformabout*>(watched) != nullptr) ++shows;
    return false;
  }
};

TEST_F(AboutWindowTest, ModalResults) {
  struct Case {
    const char* what;
    std::function<void(Tformabout&)> act;
    gui::ModalResult result;  // 0: the window stays open
  };
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](Tformabout& about) { QTest::keyClick(about.windowHandle(), k, modifiers); };
  };
  const Case cases[] = {
      {"click on OK", [](Tformabout& a) { QTest::mouseClick(a.BitBtn1, Qt::LeftButton); }, 1},
      {"Enter", key(Qt::Key_Return), 1},
      {"Enter of the keypad", key(Qt::Key_Enter, Qt::KeypadModifier), 1},
      {"O", key(Qt::Key_O), 1},
      {"Alt+O", key(Qt::Key_O, Qt::AltModifier), 1},
      {"close box", [](Tformabout& a) { a.windowHandle()->close(); }, 2},
      {"Escape", key(Qt::Key_Escape), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gui::ModalResult result = -1;
    ChooseAbout([&](Tformabout& about) {
      c.act(about);
      // Qt's own accelerator clicks with a short animation.
      static_cast<void>(
          QTest::qWaitFor([&] { return about.GetModalResult() != gui::kModalNone; }, 300));
      result = about.GetModalResult();
      if (result == gui::kModalNone) {
        EXPECT_TRUE(about.isVisible());
        about.BitBtn1->click();
      }
    });
    EXPECT_EQ(result, c.result);
    // Either way the program is as it was before.
    ASSERT_NE(formabout, nullptr);
    EXPECT_FALSE(formabout->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(application_->Terminated());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(EnglishFile.IsOpen() && TurkishFile.IsOpen());
  }
}

TEST_F(AboutWindowTest, EveryCommandMakesANewWindowAndKeepsTheOldOnesHidden) {
  ChooseAbout([](Tformabout& about) {
    about.resize(600, 450);
    about.move(3, 4);
    about.BitBtn1->click();
  });
  const QPointer<Tformabout> first = formabout;
  ASSERT_NE(first, nullptr);

  ChooseAbout([&](Tformabout& about) {
    EXPECT_NE(&about, first);
    EXPECT_EQ(about.size(), QSize(342, 196));
    EXPECT_EQ(about.pos(), gui::DesktopCentredPosition(about.size()));
    about.windowHandle()->close();
  });
  const QPointer<Tformabout> second = formabout;
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->isVisible());
  EXPECT_FALSE(second->isVisible());
  EXPECT_EQ(first->size(), QSize(600, 450)) << "the first window is left as it was";

  // Both go with the application object, and only then.
  application_.reset();
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
}

TEST_F(AboutWindowTest, TheMainWindowTakesNoInputWhileTheAboutWindowIsOpen) {
  QWindow* main_window = Form1->windowHandle();
  const QPoint word_box = Form1->Edit1->mapTo(Form1, Form1->Edit1->rect().center());
  const QPoint result_area = Form1->Memo1->mapTo(Form1, Form1->Memo1->rect().center());
  const QPoint help_menu = Form1->MainMenu1->mapTo(
      Form1, Form1->MainMenu1->actionGeometry(Form1->MenuItem2->menuAction()).center());
  // Clicks into the result area, then into the word box, types "ap" there and
  // opens the Help menu, all as the window system would deliver it.
  const auto use_main_window = [&] {
    QTest::mouseClick(main_window, Qt::LeftButton, Qt::NoModifier, result_area);
    QTest::mouseClick(main_window, Qt::LeftButton, Qt::NoModifier, word_box);
    QTest::keyClick(main_window, 'a');
    QTest::keyClick(main_window, 'p');
    QTest::mouseClick(main_window, Qt::LeftButton, Qt::NoModifier, help_menu);
    QCoreApplication::processEvents();
  };

  Form1->Memo1->setFocus();
  ChooseAbout([&](Tformabout& about) {
    use_main_window();
    EXPECT_EQ(Form1->Edit1->text(), "");
    EXPECT_EQ(Form1->Memo1->toPlainText(), "");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the Help menu opened";
    EXPECT_EQ(QApplication::activeModalWidget(), &about);
    EXPECT_TRUE(about.isVisible());
    about.BitBtn1->click();
  });

  // Afterwards the same input reaches the main window.
  ActivateMainWindow();
  use_main_window();
  EXPECT_EQ(Form1->Edit1->text(), "ap");
  EXPECT_EQ(Form1->Memo1->toPlainText(), QString::fromUtf8("kayısı"));
  QWidget* menu = QApplication::activePopupWidget();
  EXPECT_EQ(menu, Form1->MenuItem2);
  if (menu != nullptr) menu->close();
}

TEST_F(AboutWindowTest, AWindowThatCannotBeBuiltIsReportedBeforeAnythingIsShown) {
  ChooseAbout([](Tformabout& about) { about.BitBtn1->click(); });
  const QPointer<Tformabout> earlier = formabout;

  QFile picture(":/about.png");
  ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
  const QByteArray png = picture.readAll();
  folder_.Write("header-only.png", png.left(100).toStdString());
  folder_.Write("not-a-picture.png", "Vorbix Dictionary\n");

  struct Case {
    const char* path;
    const char* message;  // what the error dialog begins with
  };
  const Case cases[] = {
      {"header-only.png", "Cannot read the picture header-only.png: "},
      {"not-a-picture.png", "Cannot read the picture not-a-picture.png: "},
      {"missing.png", "Cannot read the picture missing.png: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SetAboutPicturePathForTesting(c.path);
    AboutShowCounter shows;
    qApp->installEventFilter(&shows);
    QString text;
    ModalWatch watch([&](QWidget* modal) {
      text = qobject_cast<QMessageBox*>(modal) != nullptr
                 ? qobject_cast<QMessageBox*>(modal)->text()
                 : QString("not a message box");
      EXPECT_EQ(formabout, nullptr) << "reset before the error is reported";
      ClickMessageBoxButton(modal, QMessageBox::Ok);
    });
    Form1->MenuItem4->trigger();
    qApp->removeEventFilter(&shows);
    EXPECT_TRUE(watch.Seen());
    EXPECT_TRUE(text.startsWith(c.message)) << qPrintable(text);
    EXPECT_TRUE(text.endsWith(kTail)) << qPrintable(text);
    EXPECT_EQ(shows.shows, 0);
    EXPECT_EQ(formabout, nullptr);
    ASSERT_FALSE(earlier.isNull()) << "an earlier window is not touched";
    EXPECT_FALSE(earlier->isVisible());
    EXPECT_FALSE(application_->Terminated());
  }

  // The main window goes on working, and so does the next About command.
  ActivateMainWindow();
  QTest::keyClicks(Form1->Edit1, "ap");
  EXPECT_EQ(Form1->Memo1->toPlainText(), QString::fromUtf8("kayısı"));
  SetAboutPicturePathForTesting(QString());
  ChooseAbout([](Tformabout& about) { about.BitBtn1->click(); });
  EXPECT_NE(formabout, nullptr);
}

TEST_F(AboutWindowTest, CloseRequestToTheApplicationWhileOpenEndsTheProgram) {
  gui::ModalResult result = gui::kModalNone;
  ModalWatch watch([&](QWidget* modal) {
    ASSERT_EQ(modal, formabout);
    QApplication::closeAllWindows();
    result = formabout->GetModalResult();
  });
  QTimer::singleShot(0, Form1, [] { Form1->MenuItem4->trigger(); });
  LoopDeadline deadline(*application_);
  application_->Run();  // returns only once termination was requested
  EXPECT_TRUE(watch.Seen());
  EXPECT_EQ(result, gui::kModalCancel);
  EXPECT_TRUE(application_->Terminated());
  ASSERT_NE(formabout, nullptr);
  EXPECT_FALSE(formabout->isVisible());
  EXPECT_FALSE(EnglishFile.IsOpen()) << "the main window's close handler ran";
  EXPECT_FALSE(TurkishFile.IsOpen());
}

}  // namespace
}  // namespace vorbix::testing
