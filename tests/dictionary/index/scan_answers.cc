/*
 * Compares three ways of looking up a text over one shared pair of lists, the scan serving as the
 * measure for the other two. The index's answers are gathered first and matched by position later.
 */
#include "tests/dictionary/index/scan_answers.h"

#include <gtest/gtest.h>

#include <optional>

#include "dictionary/index/placed_lookup.h"
#include "dictionary/index/word_index.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "tests/support/random_lists.h"
#include "tests/support/reference_word_list.h"

namespace vorbix::testing {

// The two strings feed only the reference; the other answers come from the files, which must
// already hold those bytes. A fatal failure returns from this function alone, so callers test
// HasFatalFailure() before going on.
void ExpectAnswersAsTheScan(const std::string& english, const std::string& turkish,
                            const std::vector<std::string>& texts, std::size_t buffer_size,
                            const std::string& context) {
  WordList english_list(buffer_size);
  WordList turkish_list(buffer_size);
  english_list.Bind("english");
  turkish_list.Bind("turkish");
  // The index is asked every text before the scan reopens the lists, as a
  // stream of words asks it.
  std::optional<WordIndex> index = WordIndex::Build(english_list, turkish_list);
  ASSERT_TRUE(index.has_value()) << context;
  std::vector<std::optional<std::string>> indexed;
  indexed.reserve(texts.size());
  for (const std::string& text : texts) indexed.push_back(index->LookUp(text));
  // The index ends before the lookups below take over its lists; `indexed` holds its own strings.
  index.reset();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<std::string> scanned = LookUp(english_list, turkish_list, texts[i]);
    // Checked first, so a failure further down means that lookup differs from a scan already
    // confirmed.
    ASSERT_EQ(scanned, ReferenceLookUp(english, turkish, texts[i])) << context;
    ASSERT_EQ(LookUpWithPlaces(english_list, turkish_list, texts[i]), scanned)
        << context << ", one word " << Quoted(texts[i]);
    ASSERT_EQ(indexed[i], scanned) << context << ", many words, " << Quoted(texts[i]);
  }
}

}  // namespace vorbix::testing
