// Telling an entry's own senses from an abbreviation's, an affix's and an
// archaic form's, by the labels that lead its first sense.

#include "tools/import/dictd/entry_kind.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vorbix {
namespace {

struct KindCase {
  // The entry after flattening: one line, with its headword line gone and its sense numbers still
  // in front.
  std::string_view text;
  EntryKind kind;
};

// Each text is the flattened first sense of a FreeDict eng-tur or eng-deu
// entry, or a variant of one.
TEST(KindOfEntryTest, Cases) {
  // Labels count where they lead the text, after a sense number, stray signs or other labels:
  // "(ünlem), (eski.) Ah" is archaic, while "(mim.) bir binada (eski) yarım" has words before the
  // label and is not. The label must be a whole word, so "dönek" is no "önek" and "klsx" no "kls".
  // In "(önek) (kıs.)men" the affix label wins. A label in square brackets may follow the words,
  // but only before the first semicolon, which is why the "[obs.]" row stays kOwn.
  const KindCase cases[] = {
      {"1. olmak, vaki olmak; 2. varlığını göstermek", EntryKind::kOwn},
      {"1. (kıs.), (kim) berylium berilyum.", EntryKind::kAbbreviation},
      {"(kıs.) angstrom units.", EntryKind::kAbbreviation},
      {"(kIs) Central Intelligence Agency.", EntryKind::kAbbreviation},
      {"(kis)attribute, attributive.", EntryKind::kAbbreviation},
      {"kls. intermediate frequency ara frekansı.", EntryKind::kAbbreviation},
      {"kls Belgium.", EntryKind::kAbbreviation},
      {".(kıs.) bookkeeping.", EntryKind::kAbbreviation},
      {"(kıs.)British Broadcasting Corporation.", EntryKind::kAbbreviation},
      {"(kıs.)(I.) am.", EntryKind::kAbbreviation},
      {"(kıs.)assistant.", EntryKind::kAbbreviation},
      {"(kıs.)", EntryKind::kAbbreviation},
      // "kıs" of Turkish words, turned into the label by the conversion.
      {"(kıs.)ır, ürün vermeyen", EntryKind::kOwn},
      {"(kıs.)kanç, günücü", EntryKind::kOwn},
      {"(kıs.)men geri zekâlı kimse", EntryKind::kOwn},
      {"(kıs.)a manto", EntryKind::kOwn},
      {"(kıs.)tağa ait.", EntryKind::kOwn},
      {"kısa pantolon, Bermuda pantolon.", EntryKind::kOwn},
      {"klsx", EntryKind::kOwn},
      {"1. (önek) hakkında, etrafında", EntryKind::kAffix},
      {"(sonek) -siz.", EntryKind::kAffix},
      {"(önek), (biyol.) tomurcuk, mikrop.", EntryKind::kAffix},
      {"( (önek) önce, evvel, ön.", EntryKind::kAffix},
      {"onek yeryüzüne ait.", EntryKind::kAffix},
      {"Önek demirli.", EntryKind::kAffix},
      {"(önek) (kıs.)men, yarı, yarım", EntryKind::kAffix},
      {"dönek tabiatlı", EntryKind::kOwn},
      {"(eski.) (sen) -sin", EntryKind::kArchaic},
      {"(eski) şimdi, hemen", EntryKind::kArchaic},
      {"(eski), (huk.) birkaç çeşit", EntryKind::kArchaic},
      {"(eski, (bak.) fairy.", EntryKind::kArchaic},
      {"(ünlem), (eski.) Ah, vah", EntryKind::kArchaic},
      {"(zam.), (eski) (thou zamirinin hali) seni", EntryKind::kArchaic},
      {"(A.B.D.), (k.dili.) yorgun; 2. (kıs.) later", EntryKind::kOwn},
      {"(k. dili) gemici.", EntryKind::kOwn},
      {"eski Roma'da kuşlara bakarak", EntryKind::kOwn},
      {"(çoğ.) eski Roma'da", EntryKind::kOwn},
      {"(çoğ.)ul eki: cat, cats", EntryKind::kOwn},
      {"(mim.) bir binada (eski) yarım", EntryKind::kOwn},
      {"(a label that never closes and (kıs.)", EntryKind::kOwn},
      {"Abblaseleitung <fem> [techn.]", EntryKind::kOwn},
      {"Hosenträger <pl> [veraltet]; Synonyms: {braces}", EntryKind::kArchaic},
      {"du bist [archaic]", EntryKind::kArchaic},
      {"sein; \"thou art\" [obs.]", EntryKind::kOwn},
      {"", EntryKind::kOwn},
      {"1.", EntryKind::kOwn},
      {"(", EntryKind::kOwn},
      {"((((", EntryKind::kOwn},
  };
  // The last rows are empty or break off inside a number or a label, and must come out as kOwn
  // without a read past the end of the text. The text itself serves as the name of a failing row,
  // so a new row should differ from the others.
  for (const KindCase& c : cases) {
    EXPECT_EQ(KindOfEntry(c.text), c.kind) << c.text;
  }
}

}  // namespace
}  // namespace vorbix
