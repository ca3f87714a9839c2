#include "tools/import/morphology/spelling_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vorbix {
namespace {

// Each rule writes the British spelling of the word and of its forms; the
// word lists then drop the spellings that are no words.
TEST(SpellingRulesTest, BritishSpellingsOfWordsAndTheirFormsAreAmongTheCandidates) {
  const struct {
    const char* american;
    const char* british;
  } kCases[] = {
      {"honor", "honour"},
      {"favorites", "favourites"},
      {"behavior", "behaviour"},
      {"theater", "theatre"},
      {"centers", "centres"},
      {"centered", "centred"},
      {"centering", "centring"},
      {"recognize", "recognise"},
      {"recognizing", "recognising"},
      {"organization", "organisation"},
      {"analyze", "analyse"},
      {"analyzing", "analysing"},
      {"defense", "defence"},
      {"catalog", "catalogue"},
      {"catalogs", "catalogues"},
      {"cataloged", "catalogued"},
      {"cataloging", "cataloguing"},
      {"traveled", "travelled"},
      {"traveler", "traveller"},
      {"fulfill", "fulfil"},
      {"skillful", "skilful"},
  };
  for (const auto& c : kCases) {
    const std::vector<std::string> candidates = BritishSpellingCandidates(c.american);
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), c.british), candidates.end())
        << c.american << ": " << ::testing::PrintToString(candidates);
  }
}

}  // namespace
}  // namespace vorbix
