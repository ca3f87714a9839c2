// A list that another program cuts short while it is read: the reads end
// where the file now ends, with no crash and no bytes that are no longer
// there, and the index answers as the scan does on what is left.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "dictionary/index/word_index.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/reference_word_list.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

// Numbered lines "w0" to "w(count - 1)", well beyond one buffer.
std::string NumberedLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "w" + std::to_string(i) + "\n";
  return lines;
}

class CutShortListTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
};

TEST_F(CutShortListTest, ReadsEndWhereTheFileNowEnds) {
  const std::string bytes = NumberedLines(200'000);
  folder_.Write("english", bytes);
  WordList list;
  list.Bind("english");
  list.Open();
  EXPECT_EQ(list.ReadLine(), "w0");
  std::filesystem::resize_file("english", 1'000'000);

  EXPECT_FALSE(list.FindLineStartingWith("zzz"));
  EXPECT_TRUE(list.AtEnd());
  EXPECT_EQ(list.ReadLine(), "");

  list.Open();
  std::string lines;
  while (!list.AtEnd()) lines += list.ReadLine() + "\n";
  std::string left;
  for (const std::string& line : testing::ReferenceLines(bytes.substr(0, 1'000'000))) {
    left += line + "\n";
  }
  EXPECT_EQ(lines, left);
}

TEST_F(CutShortListTest, TheIndexAnswersAsTheScanOnWhatIsLeft) {
  folder_.Write("english", NumberedLines(100'000));
  folder_.Write("turkish", NumberedLines(100'000));
  WordList english;
  WordList turkish;
  english.Bind("english");
  turkish.Bind("turkish");
  std::optional<WordIndex> index = WordIndex::Build(english, turkish);
  ASSERT_TRUE(index.has_value());
  EXPECT_EQ(index->LookUp("w99999"), "w99999");
  std::filesystem::resize_file("turkish", 500'000);

  std::optional<std::string> answers[3];
  const std::string texts[] = {"w99999", "w12", "w70000"};
  for (int i = 0; i < 3; ++i) answers[i] = index->LookUp(texts[i]);
  index.reset();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(answers[i], LookUp(english, turkish, texts[i])) << texts[i];
  }
}

}  // namespace
}  // namespace vorbix
