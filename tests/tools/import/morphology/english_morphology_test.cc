#include "tools/import/morphology/english_morphology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/tiny_forms_data.h"
#include "tools/import/files/import_error.h"

namespace vorbix {
namespace {

// The forms as "text" or "text!" for an irregular one, sorted.
std::vector<std::string> Forms(const EnglishMorphology& morphology, const char* base) {
  std::vector<std::string> forms;
  for (const WordForm& form : morphology.FormsOf(base)) {
    forms.push_back(form.text + (form.irregular ? "!" : ""));
  }
  std::sort(forms.begin(), forms.end());
  return forms;
}

TEST(EnglishMorphologyTest, FormsOfAWordAreThoseOfItsClassesThatAreWords) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(test::TinyFormsTexts());
  using Strings = std::vector<std::string>;
  // A noun and a verb: both kinds of endings, the word list's spellings only.
  EXPECT_EQ(Forms(morphology, "book"), (Strings{"booked", "booking", "books"}));
  // "walker" is a word, but walk is no adjective.
  EXPECT_EQ(Forms(morphology, "walk"), (Strings{"walked", "walking", "walks"}));
  // Irregular forms from the exceptions, beside the regular ones.
  EXPECT_EQ(Forms(morphology, "see"), (Strings{"saw!", "seeing", "sees"}));
  EXPECT_EQ(Forms(morphology, "take"), (Strings{"taken!", "takes", "taking", "took!"}));
  // A form that a rule makes and the exceptions list too is irregular.
  EXPECT_EQ(Forms(morphology, "life"), (Strings{"lives!"}));
  // Comparatives, and the adverbs that WordNet lists as adverbs.
  EXPECT_EQ(Forms(morphology, "happy"), (Strings{"happier", "happiest", "happily"}));
  EXPECT_EQ(Forms(morphology, "usual"), (Strings{"usually"}));
  // A word WordNet does not know has no regular forms, but the exceptions
  // still name its irregular ones; a form equal to its base is none.
  EXPECT_EQ(Forms(morphology, "child"), (Strings{"children!"}));
  EXPECT_EQ(Forms(morphology, "after"), Strings{});
  EXPECT_EQ(Forms(morphology, "good"), (Strings{"better!"}));
  EXPECT_EQ(Forms(morphology, "ice cream"), Strings{});
  // Where WordNet gives an irregular form, a regular spelling of its kind
  // that is a word of its own is none: "seed" (see's past is "saw") is a
  // verb of its own, "bared" bare's. The others stay: double
  // forms, and forms of another kind than the irregular one.
  EXPECT_EQ(Forms(morphology, "bar"), (Strings{"barred!"}));
  EXPECT_EQ(Forms(morphology, "bare"), (Strings{"bared"}));
  EXPECT_EQ(Forms(morphology, "hang"), (Strings{"hanged", "hung!"}));
  EXPECT_EQ(Forms(morphology, "lie"), (Strings{"lain!", "lay!", "lied"}));
  EXPECT_EQ(Forms(morphology, "seed"), (Strings{"seeded", "seeds"}));
  // Another word that makes the spelling, but has an irregular form of its
  // kind itself, takes nothing away: "shined" is shine's (and shin's).
  EXPECT_EQ(Forms(morphology, "shine"), (Strings{"shined", "shone!"}));
  // "cutest" is also cut's, but cute's irregular form is a comparative.
  EXPECT_EQ(Forms(morphology, "cute"), (Strings{"cuter!", "cutest"}));
}

TEST(EnglishMorphologyTest, EnglishWordsAreThoseOfWordnetOrTheWordLists) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(test::TinyFormsTexts());
  for (const char* word : {"book", "walker", "earthed", "usually"}) {
    EXPECT_TRUE(morphology.IsEnglishWord(word)) << word;
  }
  for (const char* word : {"buch", "Book", ""})
    EXPECT_FALSE(morphology.IsEnglishWord(word)) << word;
}

TEST(EnglishMorphologyTest, ReadsTheDataFromItsFolderAndNamesAFileThatIsMissing) {
  testing::TempFolder folder;
  test::WriteTinyFormsData("data");
  const MorphologySources sources = MorphologySourcesIn("data");
  const EnglishMorphology morphology = EnglishMorphology::Parse(ReadMorphologyTexts(sources));
  EXPECT_EQ(morphology.FormsOf("see").size(), 3u);
  EXPECT_EQ(morphology.UseOf("see"), 40u);

  // Older copies of the data have no tag counts: the words are then
  // unranked, not refused.
  std::filesystem::remove(std::filesystem::path("data") / "wordnet" / "cntlist.rev");
  EXPECT_EQ(EnglishMorphology::Parse(ReadMorphologyTexts(sources)).UseOf("see"), 0u);

  std::filesystem::remove(std::filesystem::path("data") / "wordnet" / "verb.exc");
  try {
    ReadMorphologyTexts(sources);
    ADD_FAILURE() << "no error";
  } catch (const ImportError& e) {
    const std::string name = (std::filesystem::path("data") / "wordnet" / "verb.exc").string();
    EXPECT_EQ(e.what(), name + ": cannot open: " + testing::SystemText(ENOENT));
  }
}

// A malformed line is named by its own file and line: an index's never by
// the exception list of its class.
TEST(EnglishMorphologyTest, AMalformedFileIsNamedWithItsLine) {
  const struct {
    bool index;  // else the exception list
    std::size_t word_class;
    const char* bytes;
    const char* error;
  } kCases[] = {
      {false, 1, "took take\nwent\n",
       "wordnet/verb.exc:2: not a line of a WordNet exception list (\"FORM BASE [BASE...]\")"},
      {true, 2, "happy a 1 0 1 0 00001740  \nmasterful\n",
       "wordnet/index.adj:2: not a line of a WordNet index of part of speech 'a' (\"LEMMA a "
       "SYNSETS POINTERS [SYMBOL...] SENSES TAGGED OFFSET...\")"},
  };
  for (const auto& c : kCases) {
    MorphologyTexts texts = test::TinyFormsTexts();
    (c.index ? texts.indexes : texts.exceptions)[c.word_class].bytes = c.bytes;
    try {
      EnglishMorphology::Parse(texts);
      ADD_FAILURE() << "no error: " << c.error;
    } catch (const ImportError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

}  // namespace
}  // namespace vorbix
