// The import as a whole: a tiny dictionary that the tests make, in memory and
// in files, and every way it can be wrong.

#include "tools/import/dictd_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/index/line_places.h"
#include "dictionary/word_list.h"
#include "tests/support/file_contents.h"
#include "tests/support/io_error_of.h"
#include "tests/support/native_path.h"
#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/import/imported_lists.h"
#include "tests/tools/import/tiny_dictionary.h"
#include "tools/import/files/import_error.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using test::DictdBuilder;
using test::EncodeBase64Number;
using test::Gzip;
using test::kTinyEnglish;
using test::kTinyTurkish;
using test::TinyDictionary;
using testing::ErrorOf;
using testing::Names;
using testing::ReadFile;
using testing::SystemText;

// Checks the conversion of a dictd index and its data into two lists, english and turkish, whose
// lines pair by position. The first tests call ConvertDictionary on strings and compare the lists
// and the counts in the summary. The ImportDictionaryTest fixture runs ImportDictionary on files
// and reads back what it leaves in out/share. BadDictionaries serves both levels: its messages
// name t.index and t.dict, which one test passes as names and the other writes as files.
TEST(ConvertDictionaryTest, TinyDictionaryLineByLine) {
  const DictdBuilder dict = TinyDictionary();
  for (const bool compressed : {false, true}) {
    const std::string data = compressed ? Gzip(dict.Data()) : dict.Data();
    const ConvertedLists lists = ConvertDictionary(dict.Index(), data, compressed);
    EXPECT_EQ(lists.english, kTinyEnglish) << compressed;
    EXPECT_EQ(lists.turkish, kTinyTurkish) << compressed;
    EXPECT_EQ(lists.summary.entries_read, test::kTinyEntries);
    EXPECT_EQ(lists.summary.metadata_entries, 2u);
    EXPECT_EQ(lists.summary.lines_written, test::kTinyLines);
    EXPECT_EQ(lists.summary.headwords_merged, 1u);
    EXPECT_EQ(lists.summary.heads_restored, 5u);
    EXPECT_EQ(lists.summary.alternatives_split, 2u);
  }
}

TEST(ConvertDictionaryTest, HeadwordsAsIndexedAndRepeatsMergedWhereTheyFirstStand) {
  // Headwords merge only when they are the same bytes, so "B" and "b" stay apart, and "b\r"
  // becomes "b " with a line of its own. The byte-order mark is a literal apart from "c", because
  // a hex escape would take the "c" as one more digit.
  DictdBuilder dict;
  dict.Add("00databaseutf8", "\n")
      .Add("b", "1. ikinci\n")
      .Add("a", "1. bir\n")
      .Add("b", "1. üçüncü\n")
      .Add("B", "1. büyük\n")
      .Add("b\r", "1. dördüncü\n")
      .Add("b", "")
      .Add(
          "\xEF\xBB\xBF"
          "c",
          "\xEF\xBB\xBF"
          "1. beşinci\n")
      .Add("d\x1a", "1. altıncı\n");
  const ConvertedLists lists = test::Convert(dict, test::kHeadsOnly);
  // A byte-order mark leads no line, not even the first: the list reader would
  // take it for the file's own.
  EXPECT_EQ(lists.english, "b\na\nB\nb \nc\nd \n");
  EXPECT_EQ(lists.turkish,
            "1. ikinci | 1. üçüncü\n1. bir\n1. büyük\n1. dördüncü\n1. beşinci\n1. altıncı\n");
  // The metadata entry is not counted, but the "b" with no text is. The three entries for "b"
  // count as one merged headword, and the empty one adds no separator to its line.
  EXPECT_EQ(lists.summary.entries_read, 8u);
  EXPECT_EQ(lists.summary.lines_written, 6u);
  EXPECT_EQ(lists.summary.headwords_merged, 1u);
}

TEST(ConvertDictionaryTest, AddedLinesStandWhereTheIndexSortsThem) {
  DictdBuilder dict;
  dict.Add("00databaseutf8", "\n")
      .Add("acclimate", "acclimate /əklˈaɪmeɪt/\n1. alıştırmak\n")
      .Add("acclimateacclimatize", "acclimate,acclimatize /əklˈaɪmeɪt/\n1. iklime alıştırmak\n")
      .Add("am ma", "am, ma\n1. anne\n")
      .Add("m", "m\n1. m harfi\n")
      .Add("mad", "mad\n1. deli\n");
  ConvertedLists lists = test::Convert(dict, test::kHeadsOnly);
  // Beside the entry "ma" would stand first of the lines that begin with "m".
  EXPECT_EQ(lists.english,
            "acclimate\nacclimateacclimatize\nacclimate,acclimatize\nacclimatize\nam\nam ma\n"
            "am, ma\nm\nma\nmad\n");
  EXPECT_EQ(lists.turkish,
            "/əklˈaɪmeɪt/ 1. alıştırmak | 1. iklime alıştırmak\n/əklˈaɪmeɪt/ 1. iklime alıştırmak\n"
            "/əklˈaɪmeɪt/ 1. iklime alıştırmak\n/əklˈaɪmeɪt/ 1. iklime alıştırmak\n1. anne\n"
            "1. anne\n1. anne\n1. m harfi\n1. anne\n1. deli\n");
  // Ten lines are the five entries, two printed heads and three new alternatives: "acclimatize",
  // "am" and "ma". The fourth alternative, "acclimate", is a headword already, so it counts as
  // split but only lengthens that line.
  EXPECT_EQ(lists.summary.heads_restored, 2u);
  EXPECT_EQ(lists.summary.alternatives_split, 4u);
  EXPECT_EQ(lists.summary.lines_written, 10u);

  // An index out of order gives the lines other places, and loses none.
  DictdBuilder unsorted;
  unsorted.Add("00databaseutf8", "\n")
      .Add("mad", "mad\n1. deli\n")
      .Add("am ma", "am, ma\n1. anne\n");
  lists = test::Convert(unsorted, test::kHeadsOnly);
  // Two entries, one printed head and two alternatives still make five lines, though "ma" now
  // follows "mad".
  EXPECT_EQ(lists.english, "am\nmad\nam ma\nam, ma\nma\n");
  EXPECT_EQ(lists.turkish, "1. anne\n1. deli\n1. anne\n1. anne\n1. anne\n");
}

// Heads of one form at one place: a head that another begins with stands
// before it, so that typed whole it finds its own entry.
TEST(ConvertDictionaryTest, OfHeadsOfOneFormTheShorterStandsFirst) {
  DictdBuilder dict;
  dict.Add("00databaseutf8", "\n")
      .Add("sorry", "sorry\n1. traurig\n")
      .Add("sorry", "Sorry!\n1. Entschuldigung!\n")
      .Add("sorry", "Sorry?\n1. Wie bitte?\n")
      .Add("sorry", "Sorry\n1. Verzeihung\n");
  const test::ImportedLists lists = test::ConvertLines(dict, test::kHeadsOnly);
  EXPECT_EQ(lists.english, (std::vector<std::string>{"sorry", "Sorry", "Sorry!", "Sorry?"}));
  // Typed text also finds a line that merely begins with it, so with "Sorry!" placed first this
  // would show "1. Entschuldigung!".
  EXPECT_EQ(lists.ShownFor("Sorry"), "1. Verzeihung");
  EXPECT_EQ(lists.ShownFor("Sorry!"), "1. Entschuldigung!");
}

TEST(ConvertDictionaryTest, EntriesMayShareOrOverlapTheirText) {
  DictdBuilder dict;
  // Each of the two lines is 7 bytes long, which the base-64 digit H gives as a length. "one" and
  // "uno" share the first line, and "two" starts 7 bytes further on.
  const std::uint64_t at = dict.AddText("1. bir\n2. iki\n");
  dict.AddIndexLine("00databaseutf8\tA\tB")
      .AddIndexLine("one\t" + EncodeBase64Number(at) + "\tH")
      .AddIndexLine("uno\t" + EncodeBase64Number(at) + "\tH")
      .AddIndexLine("two\t" + EncodeBase64Number(at + 7) + "\tH")
      .AddIndexLine("none\t" + EncodeBase64Number(at + 14) + "\tA");
  const ConvertedLists lists = test::Convert(dict, test::kHeadsOnly);
  // "none" starts at byte 14, just past the last byte, and has length 0, which is allowed. It
  // still writes an empty line, since without one the two lists would no longer pair.
  EXPECT_EQ(lists.turkish, "1. bir\n1. bir\n2. iki\n\n");
}

// dictd reduces the headword of an entry for a sign ("acute /…/ (´)", "...")
// to nothing. Such an index line is no line of the lists, since an empty text
// finds nothing; the entry is still found through another index line of it
// or through its printed head.
TEST(ConvertDictionaryTest, IndexLinesWithNoHeadwordAreNoLines) {
  DictdBuilder dict;
  const std::uint64_t acute = dict.AddText("acute /ɐkjˈuːt/ (´)\n1. akut işareti\n");
  // The length is whatever the data holds from this entry on, so it must be taken before the calls
  // below add more text.
  const std::string acute_range =
      EncodeBase64Number(acute) + "\t" + EncodeBase64Number(dict.Data().size() - acute);
  dict.Add("00databaseutf8", "\n")
      .AddIndexLine("\t" + acute_range)
      .Add("", "...\n1. üç nokta\n")
      .Add("", "- <n>\n1. tire\n")
      .AddIndexLine("acute\t" + acute_range)
      .Add("book", "book /bʊk/\n1. kitap\n");
  const ConvertedLists lists = test::Convert(dict, test::kHeadsOnly);
  // "..." restates the empty headword (no letters, no digits): a printed
  // head, placed where an index would sort it. "- <n>" names a word, "n",
  // that the index did not give: the entry is found by no line.
  EXPECT_EQ(lists.english, "...\nacute\nbook\n");
  // The first line of "acute" has a sign after its pronunciation and is shown whole, closed by a
  // semicolon. That of "book" is only head and pronunciation, so the repeated head is left out.
  EXPECT_EQ(lists.turkish, "1. üç nokta\nacute /ɐkjˈuːt/ (´); 1. akut işareti\n/bʊk/ 1. kitap\n");
  EXPECT_EQ(lists.summary.lines_without_headword, 3u);
  // Counts index lines, not distinct texts: "acute" is counted twice, once without a headword, and
  // the three lines without a headword are included.
  EXPECT_EQ(lists.summary.entries_read, 5u);
  EXPECT_EQ(lists.summary.lines_written, 3u);
  EXPECT_EQ(lists.summary.heads_restored, 1u);
}

// One faulty input and the exact message it must give. The data is plain text, not compressed.
struct BadDictionary {
  const char* name;
  std::string index;
  std::string data;
  std::string message;
};

std::vector<BadDictionary> BadDictionaries() {
  const DictdBuilder tiny = TinyDictionary();
  const std::string& data = tiny.Data();
  // The line after the tiny dictionary's index.
  const std::string after_tiny =
      "t.index:" + std::to_string(std::count(tiny.Index().begin(), tiny.Index().end(), '\n') + 1);
  const std::string size = EncodeBase64Number(data.size());
  // Declares the text UTF-8. An index without this entry is refused for that reason, so the short
  // indexes begin with it to reach the fault they are about.
  const std::string utf8 = "00databaseutf8\tA\tB\n";
  // The numbers sit at the edges. "P//////////" is 2^64 - 1, so it can be read, but adding the
  // length 1 overflows; "BAAAAAAAAAAA" is 2^66 and does not fit at all. "BAAAAA" is 2^30, so its
  // entry ends at byte 1073741825, and it is the limit that is reported although the data ends far
  // earlier. An entry of length 1 starting at the end of the data is refused.
  return {
      {"NotAnIndexLine", utf8 + "apple elma\n", data,
       "t.index:2: not an index line (headword TAB offset TAB length)"},
      {"BadOffsetDigit", utf8 + "apple\tA-\tB\n", data, "t.index:2: offset: bad base-64 digit '-'"},
      {"BadLengthDigit", tiny.Index() + "apple\tA\t#\n", data,
       after_tiny + ": length: bad base-64 digit '#'"},
      {"OffsetTooLarge", utf8 + "apple\tBAAAAAAAAAAA\tB\n", data,
       "t.index:2: offset: base-64 number too large"},
      {"OffsetPlusLengthOverflows", utf8 + "apple\tP//////////\tB\n", data,
       "t.index:2: offset + length overflows"},
      {"EntryRunsPastTheEnd",
       tiny.Index() + "apple\tA\t" + EncodeBase64Number(data.size() + 1) + "\n", data,
       after_tiny + ": entry 'apple' (bytes 0 to " + std::to_string(data.size() + 1) +
           ") runs past the end of the data (" + std::to_string(data.size()) + " bytes in t.dict)"},
      {"EntryStartsAtTheEnd", utf8 + "apple\t" + size + "\tB\n", data,
       "t.index:2: entry 'apple' (bytes " + std::to_string(data.size()) + " to " +
           std::to_string(data.size() + 1) + ") runs past the end of the data (" +
           std::to_string(data.size()) + " bytes in t.dict)"},
      {"NoUtf8Marker", "00databaseinfo\tA\tB\napple\tA\tB\n", data,
       "t.index: no 00databaseutf8 entry: the dictionary does not declare its text UTF-8, and "
       "the word lists must be UTF-8"},
      {"EmptyIndex", "", data,
       "t.index: no 00databaseutf8 entry: the dictionary does not declare its text UTF-8, and "
       "the word lists must be UTF-8"},
      {"OnlyMetadata", utf8 + "00databaseinfo\tA\tB\n", data,
       "t.index: no words in the index, only metadata"},
      {"OnlyLinesWithNoHeadword", utf8 + "\tA\tB\n\tB\tB\n", data,
       "t.index: no words in the index: no line has a headword"},
      {"EntryWithNoHeadwordRunsPastTheEnd",
       tiny.Index() + "\tA\t" + EncodeBase64Number(data.size() + 1) + "\n", data,
       after_tiny + ": entry with no headword (bytes 0 to " + std::to_string(data.size() + 1) +
           ") runs past the end of the data (" + std::to_string(data.size()) + " bytes in t.dict)"},
      {"DataPastTheLimit", utf8 + "apple\tBAAAAA\tB\n", data,
       "t.index:2: entry ends at byte 1073741825, past the 512 MiB of data this program holds"},
  };
}

TEST(ConvertDictionaryTest, BadInputsGiveTheirErrors) {
  for (const BadDictionary& c : BadDictionaries()) {
    // The two names passed last are the ones the messages begin with or mention; the data is never
    // read from files here.
    EXPECT_EQ(ErrorOf<ImportError>(
                  [&] { ConvertDictionary(c.index, c.data, false, {}, "t.index", "t.dict"); }),
              c.message)
        << c.name;
  }
}

TEST(ConvertDictionaryTest, LimitsOfWhatIsHeld) {
  DictdBuilder dict;
  dict.Add("00databaseutf8", "\n").Add("apple", "1. elma\n");
  ImportLimits limits;
  // The data is one byte for the metadata and 8 for "1. elma\n", so "apple" ends at byte 9 and a
  // limit of 8 refuses it. Both limits are inclusive: a size equal to the limit passes.
  limits.max_data_bytes = dict.Data().size() - 1;
  EXPECT_EQ(ErrorOf<ImportError>(
                [&] { ConvertDictionary(dict.Index(), dict.Data(), false, limits, "t.index"); }),
            "t.index:2: entry ends at byte 9, past the 8 bytes of data this program holds");
  limits.max_data_bytes = dict.Data().size();
  EXPECT_NO_THROW(ConvertDictionary(dict.Index(), dict.Data(), false, limits));
  // The data limit stays at the exact size that has just passed, so only the index can cause this
  // error.
  limits.max_index_bytes = dict.Index().size() - 1;
  EXPECT_THROW(ConvertDictionary(dict.Index(), dict.Data(), false, limits), ImportError);
  limits.max_index_bytes = dict.Index().size();
  EXPECT_NO_THROW(ConvertDictionary(dict.Index(), dict.Data(), false, limits));
}

class ImportDictionaryTest : public ::testing::Test {
 protected:
  // Writes the dictionary as t.index with t.dict.dz (or t.dict).
  void WriteDictionary(const DictdBuilder& dict, bool compressed = true) {
    test::WriteDictionary(folder_, dict, "t", compressed);
  }

  // The request leaves the data file unnamed, so the import looks for it beside the index. Without
  // replace, lists that are already there make the import fail.
  ImportRequest Request(bool replace = false) {
    ImportRequest request;
    request.index_path = "t.index";
    request.output_folder = "out";
    request.replace = replace;
    return request;
  }

  // The tests use relative paths such as "t.index" and "out", which must lead into this folder.
  // Each test gets a fixture object of its own and so starts with no files from another.
  testing::TempFolder folder_;
};

TEST_F(ImportDictionaryTest, WritesTheListsThatTheLookupReads) {
  for (const bool compressed : {true, false}) {
    WriteDictionary(TinyDictionary(), compressed);
    // Replacing is allowed because the second round finds the lists of the first.
    const ImportSummary summary = ImportDictionary(Request(true));
    EXPECT_EQ(summary.lines_written, test::kTinyLines);
    EXPECT_EQ(ReadFile("out/share/english"), kTinyEnglish);
    EXPECT_EQ(ReadFile("out/share/turkish"), kTinyTurkish);
    EXPECT_EQ(Names("out/share"), test::ImportedFileNames());
    // A t.dict.dz is preferred to a t.dict, so it has to go before the second round, which would
    // otherwise read the compressed file again. In that round there is nothing to remove, which is
    // no error.
    fs::remove("t.dict.dz");
  }

  // A line of nullopt means that the typed text finds nothing, which differs from finding an empty
  // line.
  struct Typed {
    const char* name;
    std::string_view text;
    std::optional<std::string_view> line;
  };
  // The lookup takes text that only begins a line, so "caf" and "after" find longer heads. "gulf"
  // finds nothing because an inverted name is not split at its comma, and "color" finds nothing
  // because a head that differs from its headword gets no line; it stays visible in the text for
  // "colour".
  const Typed typed[] = {
      {"RepeatedHeadword", "book", "/bʊk/ 1. kitap; 2. defter | 1. deftere geçirmek"},
      {"Prefix", "caf", "/kafe/ 1. kahvehane, kafe"},
      {"ControlBytesInTheText", "odd", "1. tek sayı garip; 2. acayip"},
      {"FirstLetter", "w", "/ˈwɔːtə/ 1. su içme suyu; 2. sulamak"},
      {"Metadata", "00", std::nullopt},
      // Heads as the entries print them, and as people type them.
      {"Hyphen", "after-dinner", "/ˌɑːftə dˈɪnə/ 1. akşam yemeğinden sonra"},
      {"HyphenLeftOut", "afterdinner", "/ˌɑːftə dˈɪnə/ 1. akşam yemeğinden sonra"},
      {"BeforeTheHyphen", "after", "/ˌɑːftə dˈɪnə/ 1. akşam yemeğinden sonra"},
      {"Apostrophe", "ain't", "/eɪnt/ 1. değil"},
      {"ApostropheLeftOut", "aint", "/eɪnt/ 1. değil"},
      {"Parentheses", "instal(l)ment", "/ɪnstˈɔːlmənt/ 1. taksit"},
      {"ParenthesesLeftOut", "installment", "/ɪnstˈɔːlmənt/ 1. taksit"},
      {"ListingHead", "ax, axe", "/aks/ 1. balta"},
      {"ListedAlternative", "ax", "/aks/ 1. balta"},
      {"ListedAlternativeThatIsAHeadword", "axe", "/aks/ 1. nacak | 1. balta"},
      {"InvertedName", "aden, gulf of", "/ˈeɪdən ɡˈʌlf ɒv/ 1. Aden körfezi"},
      {"InvertedNameWithoutItsComma", "aden gulf", "/ˈeɪdən ɡˈʌlf ɒv/ 1. Aden körfezi"},
      {"InvertedNameIsNoList", "gulf", std::nullopt},
      {"HeadNamingAnotherSpelling", "colour", "color /kˈʌlə/; 1. renk"},
      {"AnotherSpellingIsNoLine", "color", std::nullopt},
  };
  test::ProgramLookup lookup("out/share");
  for (const Typed& t : typed) EXPECT_EQ(lookup.Shown(std::string(t.text)), t.line) << t.name;
}

// The places are made for each import's own lists; that they cannot be
// written is told, and the import stands.
TEST_F(ImportDictionaryTest, KeepsThePlacesOfTheNewListsOrTellsWhy) {
  WriteDictionary(TinyDictionary(), true);
  // Opens the lists afresh on each call, so the check is made against the files that the latest
  // import wrote and not against those of an earlier round.
  auto trusted = [] {
    WordList english;
    WordList turkish;
    english.Bind("out/share/english");
    turkish.Bind("out/share/turkish");
    english.Open();
    turkish.Open();
    return LinePlaces::Check(english, turkish).has_value();
  };
  std::vector<std::string> notices;
  ImportRequest request = Request(true);
  request.notice = [&notices](const std::string& text) { notices.push_back(text); };
  // The second round replaces lists that already have their places; places left from the first
  // round must not be what is checked.
  for (int round = 0; round < 2; ++round) {
    ImportDictionary(request);
    EXPECT_EQ(trusted(), LinePlaces::kKept) << "round " << round;
  }
  EXPECT_TRUE(notices.empty());
  // Where the places are not kept, none are written to fail.
  if (!LinePlaces::kKept) return;

  // A folder of this name stands where the new places would be written, so writing them fails
  // while the lists themselves can still be replaced.
  fs::create_directory("out/share/turkish.places.new");
  ImportDictionary(request);
  EXPECT_EQ(ReadFile("out/share/turkish"), kTinyTurkish);
  // Exactly one notice, and the test stops here if there is none, since the next check reads the
  // first.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].starts_with("no index of the Turkish lines' places: cannot write"))
      << notices[0];
  // The places kept by the round before must be gone too: they belong to the lists that have just
  // been replaced.
  EXPECT_FALSE(fs::exists("out/share/turkish.places"));
}

TEST_F(ImportDictionaryTest, DataFileGivenOrFoundBesideTheIndex) {
  const DictdBuilder dict = TinyDictionary();
  folder_.Write("t.index", dict.Index());
  folder_.Write("other.dz", Gzip(dict.Data()));
  // A decoy under the name the import would choose for itself. It is shorter than the entries
  // need, so reading it in place of the given file would end in an error.
  folder_.Write("t.dict", "too short");
  ImportRequest request = Request();
  request.dict_path = "other.dz";
  ImportDictionary(request);
  EXPECT_EQ(ReadFile("out/share/turkish"), kTinyTurkish);

  EXPECT_EQ(DefaultDictPath("t.index"), "t.dict");
  // An empty file is enough, as the choice depends on which file exists and not on what it holds.
  // With neither there the answer is the plain name, and an index path without ".index" simply
  // gets ".dict" added.
  folder_.Write("t.dict.dz", "");
  EXPECT_EQ(DefaultDictPath("t.index"), "t.dict.dz");
  EXPECT_EQ(DefaultDictPath("dir/words"), "dir/words.dict");
}

TEST_F(ImportDictionaryTest, RefusesToReplaceListsWithoutForce) {
  WriteDictionary(TinyDictionary());
  // Either list alone is enough to refuse. The folder is emptied each time so that the list from
  // the round before is not the cause.
  for (const char* existing : {"english", "turkish"}) {
    fs::remove_all("out");
    folder_.Write(std::string("out/share/") + existing, "mine\n");
    EXPECT_EQ(ErrorOf<ImportError>([&] { ImportDictionary(Request()); }),
              testing::NativePath("out/share/" + std::string(existing)) +
                  ": already exists (give --force to replace the word lists)");
    // The refusal comes before anything is written: the other list is not made, and no temporary
    // file stays behind.
    EXPECT_EQ(Names("out/share"), std::set<std::string>{existing});
    EXPECT_EQ(ReadFile(std::string("out/share/") + existing), "mine\n");
  }
  ImportDictionary(Request(true));
  EXPECT_EQ(ReadFile("out/share/english"), kTinyEnglish);
  EXPECT_EQ(ReadFile("out/share/turkish"), kTinyTurkish);
}

TEST_F(ImportDictionaryTest, NothingWrittenOnAnyError) {
  // Runs one failing import from two starting points: with no output folder, which must not even
  // be created, and with old lists, which must keep their contents and have no new file beside
  // them.
  auto expect_untouched = [&](const std::string& what, const std::string& message) {
    for (const bool lists_there : {false, true}) {
      fs::remove_all("out");
      if (lists_there) {
        folder_.Write("out/share/english", "old\n");
        folder_.Write("out/share/turkish", "eski\n");
      }
      // Replacing is allowed here, so the old lists are not themselves the reason for the failure
      // and only the expected error can stop the import.
      EXPECT_EQ(ErrorOf<ImportError>([&] { ImportDictionary(Request(true)); }), message) << what;
      if (lists_there) {
        EXPECT_EQ(Names("out/share"), (std::set<std::string>{"english", "turkish"})) << what;
        EXPECT_EQ(ReadFile("out/share/english"), "old\n") << what;
        EXPECT_EQ(ReadFile("out/share/turkish"), "eski\n") << what;
      } else {
        EXPECT_FALSE(fs::exists("out")) << what;
      }
    }
  };

  for (const BadDictionary& c : BadDictionaries()) {
    fs::remove("t.dict.dz");
    folder_.Write("t.index", c.index);
    folder_.Write("t.dict", c.data);
    expect_untouched(c.name, c.message);
  }

  const DictdBuilder tiny = TinyDictionary();
  const std::string gz = Gzip(tiny.Data());
  folder_.Write("t.index", tiny.Index());
  // A gzip stream ends with a 4-byte checksum and a 4-byte length. Without the last 3 bytes the
  // length is incomplete, though all the compressed data is there. The t.dict left by the loop
  // above is not used in its place.
  folder_.Write("t.dict.dz", gz.substr(0, gz.size() - 3));
  expect_untouched("TruncatedDz", "t.dict.dz: truncated compressed data (the file ends too early)");
  std::string corrupt = gz;
  // The fifth byte from the end is the last one of the checksum. With one of its bits changed the
  // text still unpacks, and the fault shows only in the comparison at the end.
  corrupt[gz.size() - 5] ^= 0x40;
  folder_.Write("t.dict.dz", corrupt);
  expect_untouched("CorruptDz", "t.dict.dz: corrupt compressed data (incorrect data check)");

  // Both data files must go, since either would be found. The error then names t.dict, the name
  // used when there is no compressed file.
  fs::remove("t.dict.dz");
  fs::remove("t.dict");
  expect_untouched("MissingDict", "t.dict: cannot open: " + SystemText(ENOENT));
  // The data file is still missing as well, yet the message names the index: it is opened first.
  fs::remove("t.index");
  expect_untouched("MissingIndex", "t.index: cannot open: " + SystemText(ENOENT));
}

TEST_F(ImportDictionaryTest, IndexFileLargerThanTheLimit) {
  WriteDictionary(TinyDictionary());
  ImportRequest request = Request();
  // One byte below the size of the file is refused, and the size itself is accepted further down.
  request.limits.max_index_bytes = fs::file_size("t.index") - 1;
  EXPECT_EQ(ErrorOf<ImportError>([&] { ImportDictionary(request); }),
            "t.index: index larger than the " + std::to_string(request.limits.max_index_bytes) +
                " bytes this program reads");
  EXPECT_FALSE(fs::exists("out"));
  request.limits.max_index_bytes += 1;
  // Works without replace because the refused import left no lists behind.
  ImportDictionary(request);
  EXPECT_EQ(ReadFile("out/share/english"), kTinyEnglish);
}

TEST_F(ImportDictionaryTest, ReportsProgressOfBothStages) {
  WriteDictionary(TinyDictionary());
  ImportRequest request = Request();
  std::uint64_t last_read = 0;
  std::uint64_t last_written = 0;
  std::uint64_t lines = 0;
  // Keeps the last values of each stage. The stages must not mix: once a written line has been
  // reported, another report of reading is an error.
  request.progress = [&](ImportStage stage, std::uint64_t done, std::uint64_t total) {
    if (stage == ImportStage::kReadingData) {
      EXPECT_EQ(last_written, 0u) << "read after writing";
      last_read = done;
    } else {
      last_written = done;
      lines = total;
    }
    EXPECT_LE(done, total);
  };
  ImportDictionary(request);
  // Reading is measured in bytes of the compressed file, not of the text unpacked from it, while
  // writing is measured in lines. Each stage must end at its full amount, so that a display of the
  // progress can reach its end.
  EXPECT_EQ(last_read, fs::file_size("t.dict.dz"));
  EXPECT_EQ(last_written, test::kTinyLines);
  EXPECT_EQ(lines, test::kTinyLines);
}

}  // namespace
}  // namespace vorbix
