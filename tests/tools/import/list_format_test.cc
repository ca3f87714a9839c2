// The importer writes exactly what the list reader reads: whatever byte ends
// a line or the data for the reader, or is taken for the file's byte-order
// mark, cannot reach an imported line.

#include "dictionary/list_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/tools/import/imported_lists.h"
#include "tests/tools/import/tiny_dictionary.h"

namespace vorbix {
namespace {

using Lines = std::vector<std::string>;

TEST(ListFormatTest, ImportedListsReadBackLineForLine) {
  const testing::TempFolder folder;
  test::DictdBuilder dict;
  dict.Add("00databaseutf8", "\n");
  // First, where the reader drops a byte-order mark.
  dict.Add(std::string(kByteOrderMark) + "mark", std::string(kByteOrderMark) + "1. im\n");
  char number = '1';
  for (const char c : kNotInALine) {
    // An LF cannot stand in a headword: it would end the index line itself.
    const char in_headword = c == kLf ? ' ' : c;
    dict.Add(std::string{'w', in_headword, number}, std::string{'1', '.', ' ', 'x', c, 'y', '\n'});
    ++number;
  }
  test::WriteDictionary(folder, dict, "d", false);
  ImportRequest request;
  request.index_path = "d.index";
  request.capitals = false;
  const test::ImportedLists lists = test::ImportLists(request);

  EXPECT_EQ(lists.english, (Lines{"mark", "w 1", "w 2", "w 3"}));
  EXPECT_EQ(lists.turkish, (Lines{"1. im", "1. x; y", "1. x y", "1. x y"}));
  EXPECT_EQ(lists.english.size(), lists.summary.lines_written);
}

}  // namespace
}  // namespace vorbix
