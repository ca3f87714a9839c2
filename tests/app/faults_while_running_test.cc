// The two ways to end, and word lists that go wrong while the window is
// open: taken away, replaced by a folder, a FIFO or a device, held by
// another reader, or replaced and locked by another process. The next change
// of the word box shows the standard error dialog with the file layer's text
// and leaves the result area as it was; once the list is back, lookups work
// again; and both ways to end still end with code 0. One table of faults
// serves the run in this process and the whole program in a process of its
// own.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main.h"
#include "app/program.h"
#include "dictionary/import_marker.h"
#include "dictionary/read_only_file.h"
#include "gui/error_text.h"
#include "gui/testing.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/gui_hooks.h"

namespace vorbix::testing {
namespace {

// Not on Windows: the faults are made by deleting and replacing lists that
// the program holds open, which Windows refuses (an open file cannot be
// removed there; the exclusive opening itself is checked by the file layer's
// tests), and by fork, FIFOs, device links and death tests.
#ifndef _WIN32
// Another process of this user that holds `path` open as a reader does,
// until it is released or this process ends.
class LockingProcess {
 public:
  explicit LockingProcess(const std::string& path) {
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only the two pipe ends stay open: the lists this process holds must
      // not stay locked through copies of their descriptors.
      const int keep_a = std::min(ready[1], release[0]);
      const int keep_b = std::max(ready[1], release[0]);
      ::close_range(3, keep_a - 1, 0);
      ::close_range(keep_a + 1, keep_b - 1, 0);
      ::close_range(keep_b + 1, ~0U, 0);
      ReadOnlyFile file;
      char locked = 'y';
      try {
        file.Open(path);
      } catch (const IOError&) {
        locked = 'n';
      }
      (void)!::write(ready[1], &locked, 1);
      char ignored;
      (void)!::read(release[0], &ignored, 1);  // returns when the other end closes
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char locked = 'n';
    locked_ = ::read(ready[0], &locked, 1) == 1 && locked == 'y';
    ::close(ready[0]);
  }
  ~LockingProcess() { Release(); }
  LockingProcess(const LockingProcess&) = delete;
  LockingProcess& operator=(const LockingProcess&) = delete;

  bool Locked() const { return locked_; }

  void Release() {
    if (pid_ <= 0) return;
    ::close(release_);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool locked_ = false;
};

// Puts a new file in place of `name` the way an editor saves: written beside
// it, then renamed over it.
void ReplaceFile(const TempFolder& folder, const std::string& name, std::string_view bytes) {
  folder.Write(name + ".new", bytes);
  std::filesystem::rename(name + ".new", name);
}

// One way a list goes wrong while the program runs, and how it is put
// right. The list that fails to reopen is left closed, the other open.
struct Fault {
  const char* what;
  const char* message;
  std::function<void(const TempFolder&)> make;
  std::function<void(const TempFolder&)> mend;
  bool english_open_after;
  bool turkish_open_after;
};

// Another reader in this process holding the English list.
WordList& Holder() {
  static WordList holder;
  return holder;
}

std::unique_ptr<LockingProcess>& Locker() {
  static std::unique_ptr<LockingProcess> locker;
  return locker;
}

// Holds the FIFO open for writing, with a line waiting in it.
int& FifoWriter() {
  static int fd = -1;
  return fd;
}

void ReplaceByLockedFile(const TempFolder& folder, const std::string& name,
                         std::string_view bytes) {
  ReplaceFile(folder, name, bytes);
  Locker() = std::make_unique<LockingProcess>(name);
  ASSERT_TRUE(Locker()->Locked());
}

void PutBack(const TempFolder& folder, const std::string& name, std::string_view bytes) {
  std::filesystem::remove(name);
  folder.Write(name, bytes);
}

const Fault kFaults[] = {
    {"English list deleted", "File not found",
     [](const TempFolder&) { std::filesystem::remove("share/english"); },
     [](const TempFolder& folder) { folder.Write("share/english", kEnglish); }, false, true},
    {"Turkish list deleted", "File not found",
     [](const TempFolder&) { std::filesystem::remove("share/turkish"); },
     [](const TempFolder& folder) { folder.Write("share/turkish", kTurkish); }, true, false},
    {"English list replaced by a folder", "Access denied",
     [](const TempFolder&) {
       std::filesystem::remove("share/english");
       std::filesystem::create_directory("share/english");
     },
     [](const TempFolder& folder) { PutBack(folder, "share/english", kEnglish); }, false, true},
    {"Turkish list replaced by a folder", "Access denied",
     [](const TempFolder&) {
       std::filesystem::remove("share/turkish");
       std::filesystem::create_directory("share/turkish");
     },
     [](const TempFolder& folder) { PutBack(folder, "share/turkish", kTurkish); }, true, false},
    {"English list held by another reader", "Access denied",
     [](const TempFolder&) {
       EnglishFile.Close();
       Holder().Bind("share/english");
       Holder().Open();
     },
     [](const TempFolder&) { Holder().Close(); }, false, true},
    {"English list replaced and locked by another process", "Access denied",
     [](const TempFolder& folder) { ReplaceByLockedFile(folder, "share/english", kEnglish); },
     [](const TempFolder&) { Locker().reset(); }, false, true},
    {"Turkish list replaced and locked by another process", "Access denied",
     [](const TempFolder& folder) { ReplaceByLockedFile(folder, "share/turkish", kTurkish); },
     [](const TempFolder&) { Locker().reset(); }, true, false},
    {"English list replaced by a FIFO with a writer", "Not a regular file",
     [](const TempFolder&) {
       std::filesystem::remove("share/english");
       ASSERT_EQ(::mkfifo("share/english", 0600), 0);
       FifoWriter() = ::open("share/english", O_RDWR | O_NONBLOCK);
       ASSERT_GE(FifoWriter(), 0);
       ASSERT_EQ(::write(FifoWriter(), "apple\n", 6), 6);
     },
     [](const TempFolder& folder) {
       ::close(FifoWriter());
       PutBack(folder, "share/english", kEnglish);
     },
     false, true},
    {"Turkish list replaced by a link to a device that never ends", "Not a regular file",
     [](const TempFolder&) {
       std::filesystem::remove("share/turkish");
       std::filesystem::create_symlink("/dev/zero", "share/turkish");
     },
     [](const TempFolder& folder) { PutBack(folder, "share/turkish", kTurkish); }, true, false},
    // Both lists are let go, so that the next import can mend them.
    {"An import broke off and left its marker", kImportBrokeOffText,
     [](const TempFolder& folder) { folder.Write("share/.import-in-progress", ""); },
     [](const TempFolder&) { std::filesystem::remove("share/.import-in-progress"); }, false, false},
};

TEST_F(MainWindowTest, EachFaultShowsTheErrorKeepsTheResultAndPassesOnceMended) {
  WithWindow([this] {
    for (const Fault& fault : kFaults) {
      SCOPED_TRACE(fault.what);
      Form1->Edit1->SetText("");
      Type(*Form1->Edit1, "a");
      ASSERT_EQ(Result(), "abaküs");

      fault.make(folder_);
      // Two keys, two lookups, two dialogs: OK goes on each time.
      for (const char* key : {"p", "p"}) {
        Modal seen{};
        ModalWatch watch([&](const Modal& modal) {
          seen = modal;
          AnswerDialog(Answer::kOk);
        });
        Type(*Form1->Edit1, key);
        ASSERT_TRUE(watch.Seen());
        EXPECT_EQ(seen.kind, Modal::Kind::kErrorDialog);
        EXPECT_EQ(seen.caption, "app_test");
        EXPECT_EQ(seen.text, gui::ErrorDialogText(fault.message));
        EXPECT_EQ(Result(), "abaküs") << "the result area is left as it was";
        EXPECT_EQ(EnglishFile.IsOpen(), fault.english_open_after);
        EXPECT_EQ(TurkishFile.IsOpen(), fault.turkish_open_after);
      }

      fault.mend(folder_);
      Form1->Edit1->SetText("a");
      Type(*Form1->Edit1, "p");
      EXPECT_EQ(Result(), "kayısı");
      Type(*Form1->Edit1, "p");
      EXPECT_EQ(Result(), "elma");
    }
  });
}

// Runs the whole program from `folder` (made by the test's own process, so
// that it is removed after this one ends): a letter is typed after `fault`
// is made, the error dialog answered with OK, and the program then ended by
// `how` ("exit" or "close box"). Ends the process with 7 when the program
// returned 0 at its end, and with its exit code otherwise.
[[noreturn]] void FaultThenEnd(const TempFolder& folder, const Fault& fault,
                               const std::string& how) {
  folder.Write("share/english", kEnglish);
  folder.Write("share/turkish", kTurkish);
  ModalWatch watch([&](const Modal& modal) {
    std::fprintf(stderr, "[error: %s]\n", modal.text.c_str());
    AnswerDialog(Answer::kOk);
    gui::testing::Post([&how] {
      if (how == "exit") {
        Form1->MenuItem3->Click();
      } else {
        Form1->Close();
      }
    });
  });
  gui::testing::Post([&] {
    fault.make(folder);
    Type(*Form1->Edit1, "a");
  });
  const int exit_code = RunProgram();
  std::fprintf(stderr, "[ended; lists open: %d %d]\n", EnglishFile.IsOpen(), TurkishFile.IsOpen());
  Locker().reset();
  folder.Remove();
  std::exit(exit_code == 0 ? 7 : exit_code);
}

TEST(FaultsWhileRunningDeathTest, ExitAndTheCloseBoxEndWithCodeZeroAfterAFault) {
  for (const Fault& fault : kFaults) {
    for (const std::string how : {"exit", "close box"}) {
      SCOPED_TRACE(std::string(fault.what) + ", then " + how);
      TempFolder folder;
      EXPECT_EXIT(FaultThenEnd(folder, fault, how), ::testing::ExitedWithCode(7),
                  "\\[error: " + std::string(fault.message) + "\\..*\\[ended; lists open: 0 0\\]");
    }
  }
}
#endif  // _WIN32

TEST_F(MainWindowTest, ExitAndCloseRequestsEndTheProgram) {
  struct Way {
    const char* what;
    std::function<void(gui::Application&)> act;
  };
  const Way ways[] = {
      {"Exit", [](gui::Application&) { Form1->MenuItem3->Click(); }},
      {"close box", [](gui::Application&) { Form1->Close(); }},
      {"Alt+F4",
       [](gui::Application&) {
         gui::testing::PressKey(*Form1, gui::testing::Key::kF4, {.alt = true});
       }},
      {"close request to the application",
       [](gui::Application& application) { gui::testing::CloseAll(application); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // Each way from a fresh start: a new application with the lists open.
    TearDown();
    SetUp();
    ASSERT_TRUE(EnglishFile.IsOpen() && TurkishFile.IsOpen());
    gui::testing::Post([&] { way.act(*application_); });
    gui::testing::LoopDeadline deadline(*application_);
    application_->Run();  // returns only once termination was requested
    EXPECT_TRUE(application_->Terminated());
    EXPECT_FALSE(EnglishFile.IsOpen());
    EXPECT_FALSE(TurkishFile.IsOpen());
    // The window is neither hidden nor destroyed: it goes with the program.
    EXPECT_TRUE(Form1->Visible());
  }
}

TEST_F(MainWindowTest, ClosedListsAreReleased) {
  Form1->MenuItem3->Click();
  // Nobody holds the files any more: another reader may open both.
  WordList english, turkish;
  english.Bind("share/english");
  turkish.Bind("share/turkish");
  EXPECT_NO_THROW(english.Open());
  EXPECT_NO_THROW(turkish.Open());
}

TEST_F(MainWindowTest, ExitAfterAFailedLookupClosesTheOpenListWithoutAnError) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows lets no one change or delete a list that the program holds open";
#endif
  WithWindow([this] {
    std::filesystem::remove("share/english");
    {
      ModalWatch watch([](const Modal&) { AnswerDialog(Answer::kOk); });
      Type(*Form1->Edit1, "a");
      ASSERT_TRUE(watch.Seen());
    }
    ASSERT_FALSE(EnglishFile.IsOpen());
    ASSERT_TRUE(TurkishFile.IsOpen());

    bool error_shown = false;
    ModalWatch watch([&](const Modal&) {
      error_shown = true;
      AnswerDialog(Answer::kOk);
    });
    Form1->MenuItem3->Click();
    EXPECT_FALSE(error_shown);
    EXPECT_FALSE(TurkishFile.IsOpen());
    EXPECT_TRUE(application_->Terminated());
  });
}

}  // namespace
}  // namespace vorbix::testing
