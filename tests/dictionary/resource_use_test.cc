// Many lookups in a row, as a long session of typing makes them, found and
// not found, and failing ones: none may keep a file open or memory taken.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace vorbix {
namespace {

std::size_t OpenFileCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

// The bytes the program holds on its heap now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// The resident size, in bytes.
std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST(ResourceUseTest, TenThousandLookupsLeaveFilesAndMemoryWhereTheyWere) {
  testing::TempFolder folder;
  std::string english, turkish;
  for (int i = 0; i < 2000; ++i) {
    english += "word" + std::to_string(i) + "\n";
    turkish += "kelime" + std::to_string(i) + "\n";
  }
  folder.Write("share/english", english);
  folder.Write("share/turkish", turkish);
  WordList english_list, turkish_list;
  english_list.Bind("share/english");
  turkish_list.Bind("share/turkish");
  WordList missing;
  missing.Bind("share/missing");

  // Hits near the start and the end, misses, and lookups that fail.
  auto lookups = [&](int count) {
    for (int i = 0; i < count; ++i) {
      switch (i % 4) {
        case 0:
          ASSERT_EQ(LookUp(english_list, turkish_list, "word1"), "kelime1");
          break;
        case 1:
          ASSERT_EQ(LookUp(english_list, turkish_list, "word1999"), "kelime1999");
          break;
        case 2:
          ASSERT_EQ(LookUp(english_list, turkish_list, "nothing"), std::nullopt);
          break;
        default:
          ASSERT_THROW(LookUp(english_list, missing, "word1"), IOError);
          break;
      }
    }
  };

  lookups(1000);  // warm-up: buffers and caches reach their size
  const std::size_t files = OpenFileCount();
  const std::size_t heap = HeapInUse();
  const std::size_t resident = ResidentBytes();

  lookups(10'000);
  EXPECT_EQ(OpenFileCount(), files);
  // A leak of a single line per lookup would be over 60 KB.
  EXPECT_LE(HeapInUse(), heap + 16 * 1024);
  // The allocator may keep some pages; a buffer per lookup would be 640 MB.
  EXPECT_LE(ResidentBytes(), resident + 8 * 1024 * 1024);
}

}  // namespace
}  // namespace vorbix
