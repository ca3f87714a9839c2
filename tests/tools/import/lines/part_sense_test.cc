#include "tools/import/lines/part_sense.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace vorbix {
namespace {

// In order: the entry of the most senses, not the first, its senses until
// they say enough; of as many senses, the longest; an abbreviation's, an
// archaic form's and a reference's entry left out, however many senses they
// have; a prefix's only for a first part and a suffix's only for a closed
// compound's last, and first there;
// senses up to the first full stop, after which phrases follow, and not
// that of a number, a label or no word; where only what tells nothing is
// left, the first entry rather than none; the first clause of two other
// entries after the main one.
TEST(PartSenseTest, ThePartsMainEntryBrieflyAndNoAbbreviationOrArchaicForm) {
  const struct {
    const char* text;
    PartPlace place;
    const char* shown;
  } kCases[] = {
      {"1. topaç. | 1. üst, tepe; 2. zirve, doruk; 3. baş", PartPlace::kLater,
       "1. üst, tepe; 2. zirve, doruk | 1. topaç. …"},
      {"1. sövüp saymak; 2. dırlanmak. | 1. tırabzan, parmaklık; 2. ray; 3. çevirmek",
       PartPlace::kLater, "1. tırabzan, parmaklık | 1. sövüp saymak …"},
      {"1. kaldırım taşı. | 1. bayrak, sancak, bandıra, flama", PartPlace::kFirst,
       "1. bayrak, sancak, bandıra, flama | 1. kaldırım taşı."},
      {"1. (kıs.) Bachelor; 2. Bachelor of Arts; 3. x | 1. arı, bal arısı", PartPlace::kLater,
       "1. arı, bal arısı …"},
      {"1. (eski.) (sen) -sin; 2. -sın; 3. -sun | 1. hüner, sanat", PartPlace::kFirst,
       "1. hüner, sanat …"},
      {"1. (bak.) balk. | 1. kiriş", PartPlace::kLater, "1. kiriş …"},
      {"1. (edat) dair, hakkında; 2. üzerine | 1. (önek) geri; 2. tekrar, yeniden; 3. yine",
       PartPlace::kFirst, "1. (önek) geri; 2. tekrar, yeniden | 1. (edat) dair …"},
      {"1. (edat) üzerinde; 2. üstünde; 3. boyunca | 1. (önek) aşırı, fazla", PartPlace::kPrefix,
       "1. (önek) aşırı, fazla | 1. (edat) üzerinde …"},
      {"1. (sonek) ... işi; 2. işi; 3. yapılmış | 1. iş, çalışma", PartPlace::kLater,
       "1. iş, çalışma …"},
      {"1. ispat, delil; 2. deneme | 1. (sonek) geçirmez.", PartPlace::kSuffix,
       "1. (sonek) geçirmez. | 1. ispat …"},
      {"1. (sonek) ... işi, yapılmış. | 1. çalışmak, iş yapmak | 1. iş", PartPlace::kPrefix,
       "1. çalışmak, iş yapmak | 1. iş …"},
      {"1. gündüz; 2. gün; 3. zaman, devir. day after day günden güne", PartPlace::kLater,
       "1. gündüz; 2. gün; 3. zaman, devir. …"},
      {"1. (k. dili) telefon; 2. telefon etmek", PartPlace::kLater,
       "1. (k. dili) telefon; 2. telefon etmek"},
      {"1. . esmer, koyu kumral. tawny owl", PartPlace::kFirst, "1. . esmer, koyu kumral. …"},
      {"1. (kıs.) Reformed Episcopal. | 1. (eski.) sen", PartPlace::kFirst,
       "1. (kıs.) Reformed Episcopal. …"},
      {"1. yazı masası", PartPlace::kLater, "1. yazı masası"},
      {"1. (-ped) yatırmak; 2. eğmek; 3. devirmek | 1. vurmak, tıkırdatmak | 1. uç, burun | 1. "
       "bahşiş",
       PartPlace::kLater, "1. (-ped) yatırmak; 2. eğmek | 1. vurmak | 1. uç …"},
  };
  for (const auto& c : kCases) EXPECT_EQ(PartSense(c.text, c.place), c.shown) << c.text;
}

// A sentence that begins with the phrase, through its full stop (not one
// in parentheses) or up to the entry's next sense, in any entry; none where
// the phrase begins no sentence, is part of a longer word or has no sense.
TEST(PartSenseTest, ThePhraseOfThePartsWrittenApart) {
  using Case = std::pair<std::string_view, std::string_view>;
  for (const auto& [text, sentence] : std::initializer_list<Case>{
           {"1. kuyruk; 2. son. tail wind arkadan rüzgâr. tail end son",
            "tail wind arkadan rüzgâr."},
           {"1. almak. tail wind içeri almak; 2. kandırmak", "tail wind içeri almak"},
           {"1. x. tail wind (den.) pupa rüzgârı. y", "tail wind (den.) pupa rüzgârı."},
           {"1. kuyruk | 1. uç. tail wind arka rüzgâr", "tail wind arka rüzgâr"},
           {"1. kuyruk. tail wind arka rüzgâr .tail end son", "tail wind arka rüzgâr"},
           {"1. a tail wind rüzgâr", ""},
           {"1. kuyruk. tail winds rüzgârlar", ""},
           {"1. kuyruk. tail wind | 1. rüzgâr", ""},
       }) {
    EXPECT_EQ(PhraseSentence(text, "tail wind"), sentence) << text;
  }
}

}  // namespace
}  // namespace vorbix
