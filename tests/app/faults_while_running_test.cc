// Word lists that go wrong while the window is open: taken away, replaced by
// a folder, a FIFO or a device, or replaced and locked by another process.
// The next change of the word box shows the standard error dialog with the
// file layer's text and leaves the result area as it was; once the list is
// back, lookups work again; and both ways to end still end with code 0.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/main.h"
#include "app/program.h"
#include "tests/app/main_window_fixture.h"
#include "tests/gui/modal_watch.h"

namespace vorbix::testing {
namespace {

const QString kTail =
    "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

// Another process that holds `path` open with an exclusive lock until it is
// released or this process ends.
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
      const int fd = ::open(path.c_str(), O_RDONLY);
      const char locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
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

// One way a list goes wrong, and how it is put right.
struct Fault {
  const char* what;
  const char* message;
  std::function<void(const TempFolder&)> make;
  std::function<void(const TempFolder&)> mend;
};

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
     [](const TempFolder& folder) { folder.Write("share/english", kEnglish); }},
    {"Turkish list replaced by a folder", "Access denied",
     [](const TempFolder&) {
       std::filesystem::remove("share/turkish");
       std::filesystem::create_directory("share/turkish");
     },
     [](const TempFolder& folder) { PutBack(folder, "share/turkish", kTurkish); }},
    {"English list replaced and locked by another process", "Access denied",
     [](const TempFolder& folder) { ReplaceByLockedFile(folder, "share/english", kEnglish); },
     [](const TempFolder&) { Locker().reset(); }},
    {"Turkish list replaced and locked by another process", "Access denied",
     [](const TempFolder& folder) { ReplaceByLockedFile(folder, "share/turkish", kTurkish); },
     [](const TempFolder&) { Locker().reset(); }},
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
     }},
    {"Turkish list replaced by a link to a device that never ends", "Not a regular file",
     [](const TempFolder&) {
       std::filesystem::remove("share/turkish");
       std::filesystem::create_symlink("/dev/zero", "share/turkish");
     },
     [](const TempFolder& folder) { PutBack(folder, "share/turkish", kTurkish); }},
};

TEST_F(MainWindowTest, EachFaultShowsTheErrorKeepsTheResultAndPassesOnceMended) {
  ShowWindow();
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.what);
    Form1->Edit1->clear();
    QTest::keyClicks(Form1->Edit1, "a");
    ASSERT_EQ(Result(), QString::fromUtf8("abaküs"));

    fault.make(folder_);
    // Two keys, two lookups, two dialogs: OK goes on each time.
    for (const char* key : {"p", "p"}) {
      QString caption, text;
      ModalWatch watch([&](QWidget* modal) {
        caption = modal->windowTitle();
        text = qobject_cast<QMessageBox*>(modal)->text();
        ClickMessageBoxButton(modal, QMessageBox::Ok);
      });
      QTest::keyClicks(Form1->Edit1, key);
      ASSERT_TRUE(watch.Seen());
      EXPECT_EQ(caption, "app_test");
      EXPECT_EQ(text, QString(fault.message) + "." + kTail);
      EXPECT_EQ(Result(), QString::fromUtf8("abaküs")) << "the result area is left as it was";
    }

    fault.mend(folder_);
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(Result(), QString::fromUtf8("kayısı"));
    QTest::keyClicks(Form1->Edit1, "p");
    EXPECT_EQ(Result(), "elma");
  }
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
  ModalWatch watch([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    std::fprintf(stderr, "[error: %s]\n", box != nullptr ? qPrintable(box->text()) : "?");
    ClickMessageBoxButton(modal, QMessageBox::Ok);
    QTimer::singleShot(0, [&how] {
      if (how == "exit") {
        Form1->MenuItem3->trigger();
      } else {
        Form1->windowHandle()->close();
      }
    });
  });
  QTimer::singleShot(0, [&] {
    fault.make(folder);
    QTest::keyClicks(Form1->Edit1, "a");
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

}  // namespace
}  // namespace vorbix::testing
