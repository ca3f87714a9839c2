/*
 * Checks the spelling rules for regular English endings and for adverbs in -ly against tables of
 * words. RegularFormCandidates() and AdverbCandidates() return lists that may hold spellings which
 * are no words, so the tests ask through Has() whether a form is in the list and do not compare
 * whole lists. Words that IsPlainWord() refuses must give empty lists from both.
 */
#include "tools/import/morphology/inflection_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vorbix {
namespace {

bool Has(const std::vector<std::string>& candidates, const std::string& form) {
  return std::find(candidates.begin(), candidates.end(), form) != candidates.end();
}

// Every real form of English's regular endings is among the candidates; the
// word lists then drop the spellings that are no words.
TEST(InflectionRulesTest, RealFormsAreAmongTheCandidates) {
  // Rows differ in the change they need: "city" turns y into ies but "day" does not, "stop"
  // doubles its consonant but "visit" does not, "die" gives "dying" and "panic" adds a k.
  // Irregular forms are left out, so "make" has no past here and "see" none either.
  const struct {
    const char* base;
    WordClass word_class;
    std::vector<std::string> forms;
  } kCases[] = {
      {"book", WordClass::kNoun, {"books"}},
      {"box", WordClass::kNoun, {"boxes"}},
      {"church", WordClass::kNoun, {"churches"}},
      {"city", WordClass::kNoun, {"cities"}},
      {"day", WordClass::kNoun, {"days"}},
      {"potato", WordClass::kNoun, {"potatoes"}},
      {"knife", WordClass::kNoun, {"knives"}},
      {"leaf", WordClass::kNoun, {"leaves"}},
      {"quiz", WordClass::kNoun, {"quizzes"}},
      {"stop", WordClass::kVerb, {"stops", "stopped", "stopping"}},
      {"visit", WordClass::kVerb, {"visits", "visited", "visiting"}},
      {"make", WordClass::kVerb, {"makes", "making"}},
      {"try", WordClass::kVerb, {"tries", "tried", "trying"}},
      {"play", WordClass::kVerb, {"plays", "played", "playing"}},
      {"die", WordClass::kVerb, {"dies", "died", "dying"}},
      {"see", WordClass::kVerb, {"sees", "seeing"}},
      {"panic", WordClass::kVerb, {"panics", "panicked", "panicking"}},
      {"push", WordClass::kVerb, {"pushes", "pushed", "pushing"}},
      {"big", WordClass::kAdjective, {"bigger", "biggest"}},
      {"late", WordClass::kAdjective, {"later", "latest"}},
      {"happy", WordClass::kAdjective, {"happier", "happiest"}},
      {"small", WordClass::kAdjective, {"smaller", "smallest"}},
  };
  for (const auto& c : kCases) {
    const std::vector<std::string> candidates = RegularFormCandidates(c.base, c.word_class);
    for (const std::string& form : c.forms) {
      EXPECT_TRUE(Has(candidates, form)) << c.base << ": " << form;
    }
  }
}

TEST(InflectionRulesTest, EndingsBelongToTheirWordClass) {
  // A verb has no comparative ("walker"), a noun no -ed, an adjective no
  // plural, an adverb no regular forms at all.
  EXPECT_FALSE(Has(RegularFormCandidates("walk", WordClass::kVerb), "walker"));
  EXPECT_FALSE(Has(RegularFormCandidates("walk", WordClass::kNoun), "walked"));
  EXPECT_FALSE(Has(RegularFormCandidates("big", WordClass::kAdjective), "bigs"));
  // Stronger than a missing form: the whole list must be empty.
  EXPECT_TRUE(RegularFormCandidates("soon", WordClass::kAdverb).empty());
}

TEST(InflectionRulesTest, AdverbsOfAdjectives) {
  // The same ending can go two ways, so a rule may not settle for one: "basic" gives "basically"
  // but "public" gives "publicly", and "true" drops its e where "sole" keeps it.
  const struct {
    const char* adjective;
    const char* adverb;
  } kCases[] = {
      {"usual", "usually"},   {"happy", "happily"},   {"probable", "probably"},
      {"basic", "basically"}, {"true", "truly"},      {"full", "fully"},
      {"quick", "quickly"},   {"public", "publicly"}, {"sole", "solely"},
  };
  for (const auto& c : kCases) {
    EXPECT_TRUE(Has(AdverbCandidates(c.adjective), c.adverb)) << c.adjective;
  }
}

TEST(InflectionRulesTest, OnlyPlainWordsHaveForms) {
  // One reason each: empty, a space, an apostrophe, a capital, a letter outside a to z, a hyphen
  // and a digit.
  for (const char* word : {"", "ice cream", "ain't", "Book", "café", "after-dinner", "b2b"}) {
    EXPECT_FALSE(IsPlainWord(word)) << word;
    EXPECT_TRUE(RegularFormCandidates(word, WordClass::kNoun).empty()) << word;
    EXPECT_TRUE(AdverbCandidates(word).empty()) << word;
  }
  EXPECT_TRUE(IsPlainWord("book"));
}

}  // namespace
}  // namespace vorbix
