// The lookups that read the Turkish line from a kept place, against the scan
// and the plain reference: on generated lists, on lists changed after the
// places were kept (which must not be trusted, or where a place is no line's
// start must not be used), and on damaged files of places.

#include "dictionary/index/line_places.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dictionary/index/placed_lookup.h"
#include "dictionary/index/word_index.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/dictionary/index/scan_answers.h"
#include "tests/support/file_contents.h"
#include "tests/support/random_lists.h"
#include "tests/support/reference_word_list.h"
#include "tests/support/temp_folder.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using testing::Quoted;
using testing::ReferenceLookUp;

class LinePlacesTest : public ::testing::Test {
 protected:
  void WriteLists(const std::string& english, const std::string& turkish) {
    folder_.Write("english", english);
    folder_.Write("turkish", turkish);
  }

  void KeepPlaces(std::uint64_t step) {
    ASSERT_EQ(LinePlaces::Write("english", "turkish", step), std::nullopt);
  }

  // Whether the kept places are trusted for the lists as they are now.
  bool Trusted() {
    WordList english;
    WordList turkish;
    english.Bind("english");
    turkish.Bind("turkish");
    english.Open();
    turkish.Open();
    return LinePlaces::Check(english, turkish).has_value();
  }

  // The answers of the one-word lookup and of the index for many words to
  // each text, on the lists as they are now: each must be the scan's and the
  // reference's.
  void ExpectScanAnswers(const std::vector<std::string>& texts, std::size_t buffer_size,
                         const std::string& context) {
    testing::ExpectAnswersAsTheScan(testing::ReadFile("english"), testing::ReadFile("turkish"),
                                    texts, buffer_size, context);
  }

  testing::TempFolder folder_;
};

// "w0\n", "w1\n", ...: a list whose every line is found by its own text.
std::string Numbered(const std::string& letter, int count, const std::string& end) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines.append(letter).append(std::to_string(i)).append(end);
  return lines;
}

std::vector<std::string> EveryTenthWord(int count) {
  std::vector<std::string> texts = {"x", "w", ""};
  for (int i = 0; i < count; i += 10) texts.push_back("w" + std::to_string(i) + "\n");
  for (std::string& text : texts) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
  }
  return texts;
}

TEST_F(LinePlacesTest, AnswersAsTheScanOnGeneratedLists) {
  constexpr std::size_t kBufferSizes[] = {1, 3, 17, 64, 257, 65536};
  constexpr std::uint64_t kSteps[] = {1, 2, 3, 7, 16};
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    std::string english;
    std::string turkish;
    for (std::uint32_t n = 1 + random() % 4; n > 0; --n) english += testing::RandomList(random);
    for (std::uint32_t n = random() % 5; n > 0; --n) turkish += testing::RandomList(random);
    WriteLists(english, turkish);
    const std::uint64_t step = kSteps[random() % std::size(kSteps)];
    KeepPlaces(step);
    ASSERT_EQ(Trusted(), LinePlaces::kKept) << "seed " << seed;
    const std::size_t buffer_size = kBufferSizes[random() % std::size(kBufferSizes)];
    ExpectScanAnswers(testing::RandomTexts(random, english), buffer_size,
                      "seed " + std::to_string(seed) + ", step " + std::to_string(step) +
                          ", buffer size " + std::to_string(buffer_size) + ", english " +
                          Quoted(english) + ", turkish " + Quoted(turkish));
    if (HasFatalFailure()) return;
  }
}

TEST_F(LinePlacesTest, TrustedOnlyForTheListsTheyWereKeptFor) {
  using Clock = fs::file_time_type::clock;
  using std::chrono::nanoseconds;
  using std::chrono::seconds;
  constexpr int kLines = 3000;
  // Longer than the hashed ends together, so that a change in the middle
  // is in neither.
  const std::string turkish = Numbered("t", kLines, " translated\n");
  // A time with a fraction of a second, as the import's files have.
  const fs::file_time_type written =
      fs::file_time_type(std::chrono::floor<seconds>(Clock::now().time_since_epoch())) -
      seconds(100) + nanoseconds(123'456'789);
  const fs::file_time_type second = std::chrono::floor<seconds>(written);

  struct Case {
    const char* what;
    std::function<void()> change;
    bool trusted;
  };
  // Same size, and the time the list had: only its bytes tell.
  auto overwrite = [&](const char* list, std::size_t at, const std::string& bytes) {
    std::string text = testing::ReadFile(list);
    text.replace(at, bytes.size(), bytes);
    folder_.Write(list, text);
    fs::last_write_time(list, written);
  };
  const Case cases[] = {
      {"nothing changed", [] {}, true},
      {"times cut to the second, as a package installs them",
       [&] {
         fs::last_write_time("english", second);
         fs::last_write_time("turkish", second);
       },
       true},
      {"a copy in another file with the same time, as a package installs it",
       [&] {
         fs::copy_file("turkish", "copy");
         fs::rename("copy", "turkish");
         fs::last_write_time("turkish", written);
       },
       true},
      {"the Turkish list a second later",
       [&] { fs::last_write_time("turkish", second + seconds(1)); }, false},
      {"the English list's time another nanosecond",
       [&] { fs::last_write_time("english", written + nanoseconds(1)); }, false},
      {"the Turkish list's time another nanosecond",
       [&] { fs::last_write_time("turkish", written - nanoseconds(1)); }, false},
      {"the English list a line longer, its time kept",
       [&] {
         folder_.Write("english", Numbered("w", kLines + 1, "\n"));
         fs::last_write_time("english", written);
       },
       false},
      {"the Turkish list changed at its start, its size and time kept",
       [&] { overwrite("turkish", 0, "X"); }, false},
      {"the Turkish list changed at its end, its size and time kept",
       [&] { overwrite("turkish", turkish.size() - 3, "X"); }, false},
      {"the Turkish list a line shorter",
       [&] { folder_.Write("turkish", Numbered("t", kLines - 1, " translated\n")); }, false},
  };
  for (const Case& c : cases) {
    WriteLists(Numbered("w", kLines, "\n"), turkish);
    fs::last_write_time("english", written);
    fs::last_write_time("turkish", written);
    KeepPlaces(64);
    c.change();
    EXPECT_EQ(Trusted(), c.trusted && LinePlaces::kKept) << c.what;
    ExpectScanAnswers(EveryTenthWord(kLines), WordList::kDefaultBufferSize, c.what);
    if (HasFatalFailure()) return;
  }
}

TEST_F(LinePlacesTest, PlaceThatIsNoLineStartIsNotUsed) {
  constexpr int kLines = 2000;
  constexpr int kLine = 1000;
  struct Case {
    const char* what;
    const char* end;
    // Makes the kept place of line kLine, at `place`, no line's start.
    std::function<void(std::string&, std::size_t place)> change;
  };
  const Case cases[] = {
      {"the line end before it moved into the line", "\n",
       [](std::string& text, std::size_t place) { std::swap(text[place - 1], text[place]); }},
      {"the LF of a CR LF", "\r", [](std::string& text, std::size_t place) { text[place] = '\n'; }},
  };
  for (const Case& c : cases) {
    const std::string turkish = Numbered("t", kLines, c.end);
    WriteLists(Numbered("w", kLines, "\n"), turkish);
    KeepPlaces(kLine);
    const fs::file_time_type written = fs::last_write_time("turkish");
    std::string changed = turkish;
    c.change(changed, turkish.find("t" + std::to_string(kLine) + c.end));
    folder_.Write("turkish", changed);
    fs::last_write_time("turkish", written);
    // The change is in the middle, where only the place itself can tell.
    ASSERT_EQ(Trusted(), LinePlaces::kKept) << c.what;
    ExpectScanAnswers({"w1000", "w1001", "w1999", "w999"}, 3, c.what);
    ExpectScanAnswers({"w1000", "w1001", "w1999", "w999"}, WordList::kDefaultBufferSize, c.what);
    if (HasFatalFailure()) return;
  }
}

TEST_F(LinePlacesTest, DamagedFileAnswersAsTheScan) {
  constexpr int kLines = 40;
  WriteLists(Numbered("w", kLines, "\n"), Numbered("t", kLines, "\r\n"));
  KeepPlaces(3);
  const std::string kept = testing::ReadFile("turkish.places");
  const std::vector<std::string> texts = EveryTenthWord(kLines);
  const std::vector<std::string> more = {"w1", "w5", "w13", "w29", "w38", "w39"};
  std::vector<std::string> all = texts;
  all.insert(all.end(), more.begin(), more.end());
  for (std::size_t at = 0; at < kept.size(); ++at) {
    for (const unsigned char flip : {0x01, 0x80}) {
      std::string damaged = kept;
      damaged[at] = static_cast<char>(damaged[at] ^ flip);
      folder_.Write("turkish.places", damaged);
      ExpectScanAnswers(all, WordList::kDefaultBufferSize,
                        "byte " + std::to_string(at) + " flipped by " + std::to_string(flip));
      if (HasFatalFailure()) return;
    }
  }
  for (std::size_t size = 0; size < kept.size(); ++size) {
    folder_.Write("turkish.places", kept.substr(0, size));
    ExpectScanAnswers(all, WordList::kDefaultBufferSize, "cut to " + std::to_string(size));
    if (HasFatalFailure()) return;
  }
  fs::remove("turkish.places");
  EXPECT_FALSE(Trusted());
  ExpectScanAnswers(all, WordList::kDefaultBufferSize, "no file");
}

}  // namespace
}  // namespace vorbix
