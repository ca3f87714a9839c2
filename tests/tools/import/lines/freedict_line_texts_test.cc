// What a reader sees first of FreeDict's most used words, as the import
// makes the lists by default: the word's own sense, in the window's first
// lines, after the pronunciation.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/debian_data.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/freedict_data.h"
#include "tools/import/lines/contraction_lines.h"
#include "tools/import/lines/line_texts.h"

namespace vorbix {
namespace {

// The first `count` characters of UTF-8 `text`.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t end = 0;
  // Each pass takes one lead byte and then its continuation bytes (10xxxxxx), so the cut falls
  // between characters: the first two of "için" are three bytes, as ç takes two. A text of fewer
  // than `count` characters comes back whole.
  for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

TEST(FreeDictLineTextsTest, TheMostUsedWordsShowTheirOwnSenseFirst) {
  const testing::TempFolder folder;
  VORBIX_SKIP_IF_MISSING(test::MissingFreeDictOrForms());
  ImportRequest request;
  request.forms = DefaultMorphologySources();
  const test::ImportedLists lists = test::ImportFreeDictLists(std::move(request));
  const struct {
    const char* typed;
    const char* sense;
  } kFirstSenses[] = {
      {"be", "olmak"}, {"for", "için"}, {"no", "hayır"},  {"or", "veya"},
      {"if", "eğer"},  {"I", "ben"},    {"do", "yapmak"}, {"are", "-sin"},
  };
  for (const auto& c : kFirstSenses) {
    const std::optional<std::string> shown = lists.ShownFor(c.typed);
    ASSERT_TRUE(shown.has_value()) << c.typed;
    // Counted in characters, as letters like ğ and the signs of a pronunciation take two bytes
    // each: a cut at 100 bytes would show less of some lines than of others and could split a
    // letter.
    EXPECT_NE(FirstCharacters(*shown, 100).find(c.sense), std::string::npos)
        << c.typed << ": " << FirstCharacters(*shown, 100);
  }
  EXPECT_TRUE(lists.ShownFor("book")->starts_with("/bˈʊk/ 1. kitap")) << *lists.ShownFor("book");
  EXPECT_TRUE(lists.ShownFor("books")->starts_with("book /bˈʊk/: 1. kitap"))
      << *lists.ShownFor("books");
  EXPECT_TRUE(lists.ShownFor("took")->starts_with("/tˈʊk/ 1. (bak.) take. | take /tˈeɪk/: "))
      << *lists.ShownFor("took");

  // The third spelling has the typographic apostrophe, U+2019, as its three UTF-8 bytes. A missing
  // line becomes "", which fails the checks below with a message.
  for (const char* dont : {"don't", "Don't", "don\xE2\x80\x99t"}) {
    const std::string shown = lists.ShownFor(dont).value_or("");
    EXPECT_TRUE(shown.starts_with("do not: do /dˈuː/: 1. (did, done) etmek")) << shown;
    // These 400 are bytes, not characters, and the whole of "değil" must lie within them.
    EXPECT_NE(shown.substr(0, 400).find("değil"), std::string::npos) << shown;
  }
  // A contraction that has no line in these lists is passed over; the limit, in bytes, holds for
  // those that have one.
  for (const Contraction& contraction : EnglishContractions()) {
    const std::optional<std::string> line = lists.LineOf(contraction.text);
    if (line) {
      EXPECT_LE(line->size(), kMaxContractionLine) << contraction.text << ": " << *line;
    }
  }
}

}  // namespace
}  // namespace vorbix
