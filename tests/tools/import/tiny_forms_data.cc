/*
 * Builds small word data in memory, in the formats of WordNet's files and of plain spelling lists,
 * and can write the same texts to a folder. Index texts are composed line by line; exception, data
 * and count texts are written out by hand, and each text is paired with its path under the folder.
 * The writer takes path and bytes from those pairs, so tests that use the texts and tests that use
 * the files see the same words. A separate dictionary supplies headwords for the forms to attach
 * to.
 */
#include "tests/tools/import/tiny_forms_data.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace vorbix::test {
namespace {

// WordNet's index files begin with licence lines indented by two blanks.
constexpr std::string_view kLicence =
    "  1 This software and database is being provided to you, the LICENSEE, by  \n";

std::string IndexOf(char part_of_speech, std::initializer_list<std::string_view> lemmas) {
  return WordnetIndex(part_of_speech, lemmas);
}

}  // namespace

// The lemma book with class v and no tagged senses gives "book v 1 0 1 0 00001740": one synset, no
// pointer kinds, one sense, none tagged, then the synset's offset. Without lemmas the licence line
// stands alone.
std::string WordnetIndex(char part_of_speech, std::initializer_list<std::string_view> lemmas,
                         int tagged_senses) {
  std::string text(kLicence);
  for (const std::string_view lemma : lemmas) {
    text.append(lemma).append(1, ' ').append(1, part_of_speech).append(" 1 0 1 ");
    text.append(std::to_string(tagged_senses)).append(" 00001740  \n");
  }
  return text;
}

MorphologyTexts TinyFormsTexts() {
  MorphologyTexts texts;
  // Slots 0 to 3 are noun, verb, adjective and adverb, and the exceptions and data below keep the
  // same order.
  texts.indexes[0] = {
      "wordnet/index.noun",
      IndexOf('n', {"ad",    "albino", "bar",     "book",  "bookseller", "boy",  "boysenberry",
                    "child", "ear",    "earshot", "earth", "ice_cream",  "it",   "lied",
                    "life",  "master", "number",  "saw",   "see",        "seed", "walk"})};
  texts.indexes[1] = {
      "wordnet/index.verb",
      IndexOf('v', {"bar", "bare", "book", "earth", "hang", "lie", "live", "numb", "number", "saw",
                    "see", "seed", "sew", "shin", "shine", "take", "up", "walk"})};
  texts.indexes[2] = {"wordnet/index.adj", IndexOf('a', {"bare", "cut", "cute", "happy", "live",
                                                         "master", "masterly", "numb", "usual"})};
  texts.indexes[3] = {"wordnet/index.adv", IndexOf('r', {"happily", "usually"})};
  // An exception line gives the irregular form first and then its base or bases, so "better" leads
  // to both good and well.
  texts.exceptions[0] = {"wordnet/noun.exc", "children child\nlives life\n"};
  texts.exceptions[1] = {
      "wordnet/verb.exc",
      "barred bar\nhung hang\nlain lie\nlay lie\nsaw see\nsewn sew\nshinned shin\n"
      "shone shine\n"
      "taken take\ntook take\n"};
  texts.exceptions[2] = {"wordnet/adj.exc", "after after\nbetter good well\ncuter cute\n"};
  texts.exceptions[3] = {"wordnet/adv.exc", "best well\n"};
  // One derivation, of a word that no tiny dictionary holds (dark), so that
  // the lists made with these data have no derived line.
  texts.data[0] = {"wordnet/data.noun", std::string(kLicence) +
                                            "00000010 07 n 01 darkness 0 001 + 00000010 a 0101 "
                                            "| absence of light  \n"};
  texts.data[1] = {"wordnet/data.verb", std::string(kLicence) +
                                            "00000010 29 v 01 walk 0 000 01 + 02 00 "
                                            "| use one's feet  \n"};
  // This pointer leads to word 01 of the noun synset at 00000010, darkness, whose own pointer
  // leads back here. The offset is the same in all four texts, so the class letter decides which
  // text is meant.
  texts.data[2] = {"wordnet/data.adj", std::string(kLicence) +
                                           "00000010 00 a 01 dark 0 001 + 00000010 n 0101 "
                                           "| devoid of light  \n"};
  texts.data[3] = {"wordnet/data.adv",
                   std::string(kLicence) + "00000010 02 r 01 happily 0 000 | in a happy way  \n"};
  // Counts belong to senses: see is tagged 30 + 10 = 40 times as a verb (class 2), saw twice as a
  // noun (class 1).
  texts.sense_counts = {"wordnet/cntlist.rev",
                        "see%2:39:00:: 1 30\nsaw%1:06:00:: 1 2\nsee%2:31:00:: 2 10\n"};
  texts.spelling_lists.push_back(
      {"american-english",
       "ads\nalbinos\nbared\nbarred\nbook\nbooked\nbooking\nbooks\nboy\nboys\ncutest\nears\n"
       "earths\nhanged\nhappier\nhappiest\nits\nlied\nlived\nlives\nliving\nmasterly\n"
       "numbed\nnumber\nnumbers\nnumbest\nsaws\nsawed\nseed\nseeded\nseeds\nseeing\nsees\n"
       "sewed\nshined\ntakes\ntaking\nupped\nupping\nwalked\nwalker\nwalking\nwalks\n"});
  // Only this list spells booksellers and earthed; without it those two forms would have no
  // spelling to confirm them.
  texts.spelling_lists.push_back({"british-english", "booksellers\nearthed\n"});
  return texts;
}

void WriteTinyFormsData(const std::string& folder) {
  const MorphologyTexts texts = TinyFormsTexts();
  // Makes `folder` itself too where it is missing, since opening a file for writing creates no
  // folders.
  std::filesystem::create_directories(std::filesystem::path(folder) / "wordnet");
  auto write = [&folder](const NamedText& text) {
    // Binary mode keeps line ends a single byte on Windows too. A file already there is replaced,
    // so a second call restores texts that a test has spoilt.
    std::ofstream(std::filesystem::path(folder) / text.name, std::ios::binary) << text.bytes;
  };
  for (const NamedText& text : texts.indexes) write(text);
  for (const NamedText& text : texts.exceptions) write(text);
  for (const NamedText& text : texts.data) write(text);
  write(texts.sense_counts);
  for (const NamedText& text : texts.spelling_lists) write(text);
}

DictdBuilder TinyEnglishDictionary() {
  return WordsDictionary({
      {"book", "kitap"},    {"bookseller", "kitapçı"},
      {"boy", "oğlan"},     {"boysenberry", "böğürtlen"},
      {"child", "çocuk"},   {"children", "(bak.) child."},
      {"earth 1", "dünya"}, {"earth 2", "inine kaçmak"},
      {"happy", "mutlu"},   {"ice cream", "dondurma"},
      {"life", "hayat"},    {"live", "yaşamak"},
      {"numb", "uyuşuk"},   {"number", "sayı"},
      {"saw", "testere"},   {"see", "görmek"},
      {"take", "almak"},    {"usual", "olağan"},
      {"walk", "yürümek"},
  });
}

}  // namespace vorbix::test
