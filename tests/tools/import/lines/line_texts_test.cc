// The Turkish line as a reader reads it: the pronunciation first, the word's
// own entries before the others, and a contraction's words in its first
// lines.

#include "tools/import/lines/line_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/imported_lists.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tests/tools/import/tiny_forms_data.h"
#include "tools/import/dictd_import.h"
#include "tools/import/files/import_error.h"
#include "tools/import/lines/contraction_lines.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

// A dictionary that declares its text UTF-8, with these entries in this
// order: headword and text.
test::DictdBuilder Dictionary(
    std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  test::DictdBuilder dict;
  dict.Add("00databaseutf8", "\n");
  for (const auto& [headword, text] : entries) dict.Add(headword, text);
  return dict;
}

// The other kinds of lines are off too, so that a difference from the lists made with kHeadsOnly
// can be read in the words' own lines.
constexpr LineKinds kWithoutPronunciations = {.contractions = false,
                                              .apostrophes = false,
                                              .capitals = false,
                                              .text = {.pronunciations = false}};

TEST(LineTextsTest, PronunciationOnceWhereSharedAndBeforeAnEntryWhereItDiffers) {
  const test::DictdBuilder dict = Dictionary({
      {"book", "book /bˈʊk/\n1. deftere geçirmek\n"},
      {"book", "book /bˈʊk/\n1. kitap\n"},
      {"lead", "lead /lˈɛd/\n1. kurşun\n"},
      {"lead", "lead /lˈiːd/\n1. yol göstermek\n"},
      {"odd", "odd\n1. tek\n"},
      {"water", "water /ˈwɔːtə/\n1. su\n"},
      {"water", "water\n1. sulamak\n"},
      {"x", "x /ɛks/\n"},
  });
  const test::ImportedLists lists = test::ConvertLines(dict, test::kHeadsOnly);
  // A pronunciation is written only where it differs from the one last written: both entries of
  // "book" share theirs, so it stands once, while the second entry of "lead" brings its own.
  EXPECT_EQ(lists.LineOf("book"), "/bˈʊk/ 1. deftere geçirmek | 1. kitap");
  EXPECT_EQ(lists.LineOf("lead"), "/lˈɛd/ 1. kurşun | /lˈiːd/ 1. yol göstermek");
  EXPECT_EQ(lists.LineOf("odd"), "1. tek");
  // The second entry gives no pronunciation, so none is written before it, and the first one's is
  // not repeated.
  EXPECT_EQ(lists.LineOf("water"), "/ˈwɔːtə/ 1. su | 1. sulamak");
  // An entry of nothing but its head gives no line of text.
  EXPECT_EQ(lists.LineOf("x"), "");

  // Without them, the entries as the dictionary gives them.
  const test::ImportedLists plain = test::ConvertLines(dict, kWithoutPronunciations);
  // The entries keep their order and their " | "; only the text between the slashes is gone.
  EXPECT_EQ(plain.LineOf("book"), "1. deftere geçirmek | 1. kitap");
  EXPECT_EQ(plain.LineOf("lead"), "1. kurşun | 1. yol göstermek");
  EXPECT_EQ(plain.LineOf("water"), "1. su | 1. sulamak");
}

TEST(LineTextsTest, ALineShowingAnotherWordsEntryGivesItsPronunciationAfterItsLabel) {
  const EnglishMorphology morphology = EnglishMorphology::Parse(test::TinyFormsTexts());
  // A copy of the shared kinds, with the capital lines added for "Books" and "Took".
  LineKinds kinds = test::kHeadsOnly;
  kinds.capitals = true;
  const test::DictdBuilder dict = Dictionary({
      {"book", "book /bˈʊk/\n1. kitap\n"},
      {"take", "take /tˈeɪk/\n1. almak\n"},
      {"took", "took /tˈʊk/\n1. (bak.) take.\n"},
  });
  const test::ImportedLists lists = test::ConvertLines(dict, kinds, &morphology);
  EXPECT_EQ(lists.LineOf("books"), "book /bˈʊk/: 1. kitap");
  EXPECT_EQ(lists.LineOf("Books"), "book /bˈʊk/: 1. kitap");
  // "taken" has no entry here, so the label names the word whose entry is shown, and the
  // pronunciation stands between that label and its colon.
  EXPECT_EQ(lists.LineOf("taken"), "take /tˈeɪk/: 1. almak");
  // An irregular form that is a headword: its own entry first.
  EXPECT_EQ(lists.LineOf("took"), "/tˈʊk/ 1. (bak.) take. | take /tˈeɪk/: 1. almak");
  // The capital line repeats the whole line of "took", both its own entry and the one of "take".
  EXPECT_EQ(lists.LineOf("Took"), "/tˈʊk/ 1. (bak.) take. | take /tˈeɪk/: 1. almak");
}

TEST(LineTextsTest, TheWordsOwnEntriesComeBeforeAbbreviationsAffixesArchaicFormsAndOtherHeads) {
  // In each group the entry that should lead stands last, so the dictionary's order alone would
  // fail every check on a group.
  const test::DictdBuilder dict = Dictionary({
      {"art", "art /ˈɑːt/\n1. (eski.) (sen) -sin\n"},
      {"art", "art /ˈɑːt/\n1. sanat\n"},
      {"be", "b.e. /bˈiː ˈiː/\n1. (kıs.) Bachelor of Education.\n"},
      {"be", "be /bˈiː/\n1. (kıs.), (kim) berilyum.\n"},
      {"be", "be /bˈiː/\n1. (önek) hakkında\n"},
      {"be", "be /bˈiː/\n1. olmak, vaki olmak\n2. bulunmak\n"},
      {"its", "it's /ɪts/\n1. it is, it has.\n"},
      {"its", "its /ˈɪts/\n1. (zam.) onun\n"},
      {"no", "no /nˈəʊ/\n1. (çoğ.) nos.) (kıs.) number.\n"},
      {"no", "no /nˈəʊ/\n1. (çoğ.) noes) hayır, yok\n"},
  });
  const test::ImportedLists lists = test::ConvertLines(dict, test::kHeadsOnly);
  // A missing line reads "none", which tells it apart from a line that is there but empty.
  auto line = [&lists](const char* english) { return lists.LineOf(english).value_or("none"); };
  EXPECT_EQ(line("art"), "/ˈɑːt/ 1. sanat | 1. (eski.) (sen) -sin");
  // The entry with a plain sense moves to the front, and the three held back keep the dictionary's
  // order among themselves. /bˈiː/ is written a second time because the entry of "b.e." came
  // between with another pronunciation; the prefix's entry, after one that sounds the same, needs
  // none.
  EXPECT_EQ(line("be"),
            "/bˈiː/ 1. olmak, vaki olmak; 2. bulunmak | /bˈiː ˈiː/ 1. (kıs.) Bachelor of "
            "Education. | /bˈiː/ 1. (kıs.), (kim) berilyum. | 1. (önek) hakkında");
  // Both entries are filed under "its"; the printed head "it's" is what puts the first one behind.
  EXPECT_EQ(line("its"), "/ˈɪts/ 1. (zam.) onun | /ɪts/ 1. it is, it has.");
  // Both entries begin with the label (çoğ.), so that label decides nothing; the (kıs.) after it
  // marks the first as an abbreviation.
  EXPECT_EQ(line("no"), "/nˈəʊ/ 1. (çoğ.) noes) hayır, yok | 1. (çoğ.) nos.) (kıs.) number.");
  // A head of its own shows its entry alone.
  EXPECT_EQ(line("b.e."), "/bˈiː ˈiː/ 1. (kıs.) Bachelor of Education.");
}

// The import with the forms' data in a folder of its own, WordNet's tag
// counts `counts` among them (none when empty).
class TagCountTest : public ::testing::Test {
 protected:
  // The relative paths must mean the same places to the writers here, to the import and to DoLine,
  // so all of them work in the folder of folder_. Empty `counts` only writes no file: it does not
  // take away one that an earlier call wrote.
  ImportSummary Import(const std::string& counts) {
    test::WriteTinyFormsData("data");
    if (!counts.empty()) folder_.Write("data/wordnet/cntlist.rev", counts);
    test::DictdBuilder dict;
    // The note comes before the verb, so a line that begins with the verb shows that the counts
    // were used.
    dict.Add("00databaseutf8", "\n")
        .Add("do", "do /dˈuː/\n1. (müz.) bir gamın notası.\n")
        .Add("do", "do /dˈuː/\n1. (did, done) etmek, yapmak\n");
    test::WriteDictionary(folder_, dict, "t");
    ImportRequest request;
    request.index_path = "t.index";
    request.output_folder = "out";
    // The tests import more than once into the same "out", so the later lists have to take the
    // place of the earlier ones.
    request.replace = true;
    request.forms = MorphologySourcesIn("data");
    return ImportDictionary(request);
  }
  // Reads the line back from the files that the last import wrote, so it also shows what a failed
  // import left there.
  static std::string DoLine() {
    return test::ImportedLists::Of(
               {testing::ReadFile("out/share/english"), testing::ReadFile("out/share/turkish"), {}})
        .LineOf("do")
        .value_or("none");
  }

  testing::TempFolder folder_;
};

TEST_F(TagCountTest, TheClassMoreUsedComesFirst) {
  // In WordNet's sense keys the digit after % is the class, 2 for a verb and 1 for a noun, and the
  // line's last number is the tag count. The second import swaps 900 and 2, and the entries change
  // places.
  Import("do%2:41:01:: 1 900\ndo%1:10:00:: 1 2\n");
  EXPECT_EQ(DoLine(), "/dˈuː/ 1. (did, done) etmek, yapmak | 1. (müz.) bir gamın notası.");
  Import("do%2:41:01:: 1 2\ndo%1:10:00:: 1 900\n");
  EXPECT_EQ(DoLine(), "/dˈuː/ 1. (müz.) bir gamın notası. | 1. (did, done) etmek, yapmak");
  // Without the counts, the dictionary's order.
  fs::remove("data/wordnet/cntlist.rev");
  // The counts of the run before had to be removed first, or this import could still find them.
  Import("");
  EXPECT_EQ(DoLine(), "/dˈuː/ 1. (müz.) bir gamın notası. | 1. (did, done) etmek, yapmak");
}

TEST_F(TagCountTest, MalformedCountsAreRefusedAndTheListsStayAsTheyWere) {
  Import("do%2:41:01:: 1 900\n");
  // A good import first, so that there are lists which the refused one could have spoiled.
  const std::string before = testing::ReadFile("out/share/turkish");
  try {
    Import("do%2:41:01:: 1 900\nbroken\n");
    ADD_FAILURE() << "the broken counts were taken";
  } catch (const ImportError& error) {
    EXPECT_NE(std::string(error.what()).find("cntlist.rev:2: not a tag count"), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(testing::ReadFile("out/share/turkish"), before);
}

TEST(ContractionTextTest, AContractionShowsWhatItStandsForAndEachWordsFirstSenseIn400Bytes) {
  test::DictdBuilder dict;
  dict.Add("00databaseutf8", "\n");
  std::string long_senses;
  // Senses 2 to 39, some 900 bytes in all: far more than a contraction's line may hold, so they
  // have to be left out.
  for (int i = 2; i < 40; ++i) long_senses += std::to_string(i) + ". icra etmek, kılmak\n";
  std::string words;
  for (const Contraction& contraction : EnglishContractions()) {
    for (const std::string_view word : contraction.words) {
      // Each word is kept with a space on both sides, so the search finds whole words only: " do "
      // is not found in " does ". A word that several contractions share is added once.
      if (words.find(" " + std::string(word) + " ") != std::string::npos) continue;
      words += " " + std::string(word) + " ";
    }
  }
  // The words as a dictionary sorts them would be; their order is not
  // what this is about.
  for (std::size_t at = 0; at < words.size();) {
    // `at` stands on the space before a word and `end` on the one after it. In " do  not " the
    // first pass has 0 and 3 and takes "do"; the next starts at 4, the space before "not".
    const std::size_t end = words.find(' ', at + 1);
    const std::string word = words.substr(at + 1, end - at - 1);
    at = end + 1;
    if (word == "do") {
      dict.Add("do", "do /dˈuː/\n1. (did, done) etmek, yapmak, eylemek\n" + long_senses);
      dict.Add("do", "do /dˈuː/\n1. (müz.) nota\n");
    } else if (word == "not") {
      // The 300 letters make this sense too long to fit after that of "do", so the line of "don't"
      // has to be cut.
      dict.Add("not", "not /nˈɒt/\n1. değil, olmayan. " + std::string(300, 'x') + " son\n");
    } else {
      // The made-up sense holds the word itself, so the expected lines show which entry each part
      // came from.
      dict.Add(word, std::string(word).append("\n1. ").append(word).append("-tr\n"));
    }
  }
  // Filed without its apostrophe, as "wont"; the printed head gives the spelling that the line is
  // looked up by.
  dict.Add("wont", "won't /wˈəʊnt/\n1. (kıs.) will not.\n");
  const test::ImportedLists lists =
      test::ConvertLines(dict, {.morphology = nullptr, .contractions = true});
  const std::optional<std::string> dont = lists.LineOf("don't");
  ASSERT_TRUE(dont.has_value());
  EXPECT_TRUE(dont->starts_with("do not: do /dˈuː/: 1. (did, done) etmek, yapmak, eylemek …"))
      << *dont;
  EXPECT_NE(dont->find(" | not /nˈɒt/: 1. değil, olmayan. "), std::string::npos) << *dont;
  EXPECT_TRUE(dont->ends_with(" …")) << *dont;
  // Two readings share "it", whose sense is shown once, while the words before the first label
  // spell out both.
  EXPECT_EQ(lists.LineOf("it's"), "it is, it has: it: 1. it-tr | is: 1. is-tr | has: 1. has-tr");
  EXPECT_EQ(lists.LineOf("i'm"), "I am: i: 1. i-tr | am: 1. am-tr");
  // The dictionary's own entry says what it stands for; the senses follow.
  EXPECT_TRUE(lists.LineOf("won't")->starts_with(
      "/wˈəʊnt/ 1. (kıs.) will not. | will: 1. will-tr | not /nˈɒt/: 1. değil"))
      << *lists.LineOf("won't");
  // Every word of every contraction was given an entry above, so here each contraction must have a
  // line, and none may pass the limit.
  for (const Contraction& contraction : EnglishContractions()) {
    const std::optional<std::string> line = lists.LineOf(contraction.text);
    ASSERT_TRUE(line.has_value()) << contraction.text;
    EXPECT_LE(line->size(), kMaxContractionLine) << contraction.text << ": " << *line;
  }
}

}  // namespace
}  // namespace vorbix
