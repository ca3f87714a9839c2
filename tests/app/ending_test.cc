// The two ways to end, and lookups that fail while the program runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "tests/app/main_window_fixture.h"
#include "tests/gui/modal_watch.h"

namespace vorbix::testing {
namespace {

const QString kTail =
    "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

// Counts the close requests that reach the window.
class CloseCounter : public QObject {
 public:
  int closes = 0;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Close) ++closes;
    return false;
  }
};

TEST_F(MainWindowTest, ExitAndCloseRequestsEndTheProgram) {
  struct Way {
    const char* what;
    std::function<void()> act;
    int close_requests;  // FormClose runs only on a close request
  };
  const Way ways[] = {
      {"Exit", [] { Form1->MenuItem3->trigger(); }, 0},
      {"close box", [] { Form1->windowHandle()->close(); }, 1},
      {"close request to the application", [] { QApplication::closeAllWindows(); }, 1},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // Each way from a fresh start: a new application with the lists open.
    TearDown();
    auto application = std::make_unique<gui::Application>();
    application->Initialize();
    application->CreateForm(Form1);
    ASSERT_TRUE(EnglishFile.IsOpen() && TurkishFile.IsOpen());
    CloseCounter counter;
    Form1->installEventFilter(&counter);
    QTimer::singleShot(0, Form1, way.act);
    LoopDeadline deadline(*application);
    application->Run();  // returns only once termination was requested
    EXPECT_TRUE(application->Terminated());
    EXPECT_EQ(counter.closes, way.close_requests);
    EXPECT_FALSE(EnglishFile.IsOpen());
    EXPECT_FALSE(TurkishFile.IsOpen());
    // The window is neither hidden nor destroyed: it goes with the program.
    EXPECT_TRUE(Form1->isVisible());
    Form1->removeEventFilter(&counter);
    application.reset();
  }
}

TEST_F(MainWindowTest, ClosedListsAreReleased) {
  Form1->MenuItem3->trigger();
  // Nobody holds the files any more: another reader may open both.
  WordList english, turkish;
  english.Bind("share/english");
  turkish.Bind("share/turkish");
  EXPECT_NO_THROW(english.Open());
  EXPECT_NO_THROW(turkish.Open());
}

// A list that cannot be reopened in the middle of a run, and how it is put
// right again.
struct Breakage {
  const char* what;
  std::function<void(TempFolder&)> do_break;
  std::function<void(TempFolder&)> repair;
  const char* message;
  bool english_open_after;  // the list that failed to reopen stays closed
  bool turkish_open_after;
};

// Another reader holding the English list, as another program would.
WordList& Holder() {
  static WordList holder;
  return holder;
}

const Breakage kBreakages[] = {
    {"English list deleted", [](TempFolder&) { std::filesystem::remove("share/english"); },
     [](TempFolder& folder) { folder.Write("share/english", kEnglish); }, "File not found", false,
     true},
    {"Turkish list deleted", [](TempFolder&) { std::filesystem::remove("share/turkish"); },
     [](TempFolder& folder) { folder.Write("share/turkish", kTurkish); }, "File not found", true,
     false},
    {"English list replaced by a folder",
     [](TempFolder&) {
       std::filesystem::remove("share/english");
       std::filesystem::create_directory("share/english");
     },
     [](TempFolder& folder) {
       std::filesystem::remove("share/english");
       folder.Write("share/english", kEnglish);
     },
     "Access denied", false, true},
    {"English list held by another reader",
     [](TempFolder&) {
       EnglishFile.Close();
       Holder().Bind("share/english");
       Holder().Open();
     },
     [](TempFolder&) { Holder().Close(); }, "Access denied", false, true},
};

TEST_F(MainWindowTest, AFailedLookupShowsTheErrorAndTheNextChangeTriesAgain) {
  ShowWindow();
  for (const Breakage& breakage : kBreakages) {
    SCOPED_TRACE(breakage.what);
    Form1->Edit1->clear();
    QTest::keyClicks(Form1->Edit1, "a");
    ASSERT_EQ(Result(), QString::fromUtf8("abaküs"));

    breakage.do_break(folder_);
    QString caption, text;
    ModalWatch watch([&](QWidget* modal) {
      caption = modal->windowTitle();
      text = qobject_cast<QMessageBox*>(modal)->text();
      ClickMessageBoxButton(modal, QMessageBox::Ok);
    });
    QTest::keyClicks(Form1->Edit1, "p");
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(caption, "app_test");
    EXPECT_EQ(text, QString(breakage.message) + "." + kTail);
    EXPECT_EQ(Result(), QString::fromUtf8("abaküs")) << "the result area is left as it was";
    EXPECT_EQ(EnglishFile.IsOpen(), breakage.english_open_after);
    EXPECT_EQ(TurkishFile.IsOpen(), breakage.turkish_open_after);

    breakage.repair(folder_);
    QTest::keyClicks(Form1->Edit1, "p");
    EXPECT_EQ(Result(), "elma");
  }
}

TEST_F(MainWindowTest, ExitAfterAFailedLookupClosesTheOpenListWithoutAnError) {
  ShowWindow();
  std::filesystem::remove("share/english");
  {
    ModalWatch watch([](QWidget* modal) { ClickMessageBoxButton(modal, QMessageBox::Ok); });
    QTest::keyClicks(Form1->Edit1, "a");
    ASSERT_TRUE(watch.Seen());
  }
  ASSERT_FALSE(EnglishFile.IsOpen());
  ASSERT_TRUE(TurkishFile.IsOpen());

  bool error_shown = false;
  ModalWatch watch([&](QWidget* modal) {
    error_shown = true;
    ClickMessageBoxButton(modal, QMessageBox::Ok);
  });
  Form1->MenuItem3->trigger();
  EXPECT_FALSE(error_shown);
  EXPECT_FALSE(TurkishFile.IsOpen());
  EXPECT_TRUE(application_.Terminated());
}

}  // namespace
}  // namespace vorbix::testing
