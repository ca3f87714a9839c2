// Files that are not plain files in place of a list: a FIFO (with and
// without a writer), devices that never end or hold nothing, and links to
// them. Each is refused at once with the same clear text, never read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/io_error_of.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

using testing::ErrorOf;

class SpecialFilesTest : public ::testing::Test {
 protected:
  // Each kind of file at `path`, which the list is bound to.
  void ExpectRefused(const std::string& path) {
    SCOPED_TRACE(path);
    list_.Bind(path);
    EXPECT_EQ(ErrorOf([&] { list_.Open(); }), "Not a regular file");
    EXPECT_FALSE(list_.IsOpen());
  }

  testing::TempFolder folder_;
  WordList list_;
};

TEST_F(SpecialFilesTest, DevicesAreRefused) {
  // /dev/zero and /dev/urandom never end: reading one as a list would hang.
  for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"}) ExpectRefused(device);
  std::filesystem::create_symlink("/dev/zero", "zero");
  ExpectRefused("zero");
}

TEST_F(SpecialFilesTest, FifoIsRefusedWithOrWithoutAWriter) {
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  ExpectRefused("fifo");
  // A writer that holds the FIFO open and has written a line.
  const int writer = ::open("fifo", O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "apple\n", 6), 6);
  ExpectRefused("fifo");
  ::close(writer);
}

TEST_F(SpecialFilesTest, SocketIsRefused) {
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "socket");
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ExpectRefused("socket");
  ::close(listener);
}

TEST_F(SpecialFilesTest, ALinkToARegularFileIsAList) {
  folder_.Write("real", "apple\n");
  std::filesystem::create_symlink("real", "link");
  list_.Bind("link");
  list_.Open();
  EXPECT_EQ(list_.ReadLine(), "apple");
}

TEST_F(SpecialFilesTest, ALookupWithADeviceAsEitherListFails) {
  folder_.Write("share/english", "apple\n");
  folder_.Write("share/turkish", "elma\n");
  WordList english, turkish;
  english.Bind("share/english");
  turkish.Bind("/dev/zero");
  EXPECT_EQ(ErrorOf([&] { LookUp(english, turkish, "a"); }), "Not a regular file");
  turkish.Bind("share/turkish");
  english.Bind("/dev/zero");
  EXPECT_EQ(ErrorOf([&] { LookUp(english, turkish, "a"); }), "Not a regular file");
  english.Bind("share/english");
  EXPECT_EQ(LookUp(english, turkish, "a"), "elma");
}

}  // namespace
}  // namespace vorbix
