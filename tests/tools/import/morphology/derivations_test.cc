#include "tools/import/morphology/derivations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/import/files/import_error.h"
#include "tools/import/morphology/derivation_rules.h"

namespace vorbix {
namespace {

TEST(DerivationRulesTest, ALongerWordIsTheShorterWithASuffixAsEnglishSpellsIt) {
  const struct {
    const char* derived;
    const char* base;
    bool is;
  } kCases[] = {
      {"darkness", "dark", true},
      {"relationship", "relation", true},
      {"punishment", "punish", true},
      {"attractive", "attract", true},
      // A final consonant doubled, a final e dropped, a y written i or
      // dropped before i.
      {"winner", "win", true},
      {"investigation", "investigate", true},
      {"seer", "see", true},
      {"happiness", "happy", true},
      {"beautiful", "beauty", true},
      {"industrial", "industry", true},
      {"clarification", "clarify", true},
      // An ending that the suffix replaces.
      {"ability", "able", true},
      {"importance", "important", true},
      {"efficiency", "efficient", true},
      {"decision", "decide", true},
      {"admission", "admit", true},
      {"production", "produce", true},
      // No suffix: a change of the stem, a prefix, the shorter word from the
      // longer, the same word.
      {"speech", "speak", false},
      {"unhappy", "happy", false},
      {"win", "winner", false},
      {"walk", "walk", false},
      // A y after a vowel stays.
      {"boyish", "boy", true},
      {"boiish", "boy", false},
      // Only lower-case letters.
      {"Darwinian", "darwin", false},
      {"ice_creamy", "ice_cream", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(IsSuffixDerivation(c.derived, c.base), c.is) << c.derived << " of " << c.base;
  }
}

std::string ErrorOf(const std::array<NamedText, 4>& data) {
  try {
    Derivations::Parse(data);
  } catch (const ImportError& e) {
    return e.what();
  }
  return "(no error)";
}

std::array<NamedText, 4> Data(std::string noun, std::string verb, std::string adj,
                              std::string adv) {
  return {NamedText{"data.noun", std::move(noun)}, NamedText{"data.verb", std::move(verb)},
          NamedText{"data.adj", std::move(adj)}, NamedText{"data.adv", std::move(adv)}};
}

constexpr const char* kAdverbs = "00000010 02 r 01 darkly 0 000 | in a dark way  \n";

TEST(DerivationsTest, LinksOfASuffixRunFromTheLongerWordWhicheverSynsetGivesThem) {
  const Derivations derivations = Derivations::Parse(Data(
      // darkness -> dark from the noun's synset; winner from the verb's only;
      // speech and speak are no suffix; a name and a word of two are left out.
      "00000010 07 n 02 darkness 0 dark 1 001 + 00000030 a 0101 | absence of light  \n"
      "00000020 18 n 03 winner 0 speech 0 Darwinian 0 002 + 00000040 v 0201 "
      "+ 00000050 a 0301 | one who wins  \n",
      "00000040 40 v 01 speak 0 001 + 00000020 n 0102 | talk  \n"
      "00000050 40 v 02 win 0 ice_cream 0 001 + 00000020 n 0101 | be the winner  \n",
      "00000030 00 a 01 dark 0 001 + 00000010 n 0101 | dim  \n"
      "00000050 00 s 01 darwin 0 000 | of Darwin  \n",
      kAdverbs));
  EXPECT_EQ(std::vector<Derivation>(derivations.All().begin(), derivations.All().end()),
            (std::vector<Derivation>{{"darkness", "dark"}, {"winner", "win"}}));
}

TEST(DerivationsTest, APointerToASynsetOrWordTheDataDoNotHoldIsNamedWithItsLine) {
  const std::string noun = "00000010 07 n 01 darkness 0 000 | absence of light  \n";
  EXPECT_EQ(ErrorOf(Data(noun + "00000020 07 n 01 winner 0 001 + 00000099 v 0101 | one  \n",
                         "00000040 40 v 01 win 0 000 | be the winner  \n",
                         "00000030 00 a 01 dark 0 000 | dim  \n", kAdverbs)),
            "data.noun:2: a derivation pointer to a synset or word that data.verb does not hold");
  EXPECT_EQ(ErrorOf(Data(noun, "00000040 40 v 01 win 0 000 | be the winner  \n",
                         "00000030 00 a 01 dark 0 001 + 00000010 n 0102 | dim  \n", kAdverbs)),
            "data.adj:1: a derivation pointer to a synset or word that data.noun does not hold");
  // Each file's own errors first, with its name.
  EXPECT_EQ(ErrorOf(Data(noun, "00000040 40 n 01 win 0 000 | be the winner  \n",
                         "00000030 00 a 01 dark 0 000 | dim  \n", kAdverbs)),
            "data.verb:1: not a line of a WordNet data file of part of speech 'v': a synset of "
            "another part of speech");
}

}  // namespace
}  // namespace vorbix
