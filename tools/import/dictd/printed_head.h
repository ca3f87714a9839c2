#ifndef VORBIX_TOOLS_IMPORT_DICTD_PRINTED_HEAD_H_
#define VORBIX_TOOLS_IMPORT_DICTD_PRINTED_HEAD_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

// The head of a dictd entry as the dictionary prints it: the first line of
// `entry_text` that is not blank, tidied (TidyLine()) and without its
// pronunciation, when it restates `headword` (RestatesHeadword()); empty when
// it names another word or there is none. dictd indexes keep letters and
// blanks only ("aidedecamp", "aint", "acclimateacclimatize"), the entry keeps
// the spelling ("aide-de-camp", "ain't", "acclimate,acclimatize").
std::string PrintedHead(std::string_view entry_text, std::string_view headword);

// A head as a dictd index writes it and sorts its lines by: ASCII letters in
// lower case, digits, blanks (a run as one) and every byte of other scripts;
// other characters are left out ("Aden, Gulf  of" gives "aden gulf of").
std::string IndexForm(std::string_view head);

// Longer heads list no alternatives: they are no list of words, and the word
// ends below are matched in time that grows with the square of the length.
inline constexpr std::size_t kMaxListingHead = 128;

// The alternatives a printed head lists, in order, each once ("agouti,
// agouty": "agouti" and "agouty"; "wasp, wasp", a capital lost: "wasp");
// empty when it lists none.
//
// Each piece between commas, without blanks at its ends, names one. A label
// that leads a piece is not part of the word: one in parentheses ("(eski)
// whiles", "(ýng.) gaol"; a piece that is only a label names nothing), and
// "ing" before a full stop or a blank ("ing. vapour"), FreeDict's mark of the
// British spelling.
//
// A later piece that starts with a hyphen ("poetic, -ical"), or that is
// shorter than the first and does not start with the same two bytes
// ("graphic, ical", "isodynamic, ical"; but "potentiometer, pot"), is the
// end of a word: it replaces the end of the first piece from the last
// place where the longest beginning of it stands there ("poetical",
// "graphical", "centimeter, -tre" gives "centimetre"), and names nothing when
// its first byte is nowhere in the first piece.
//
// A head whose later piece ends in the word "of" or is "mr" or "mrs" is one
// inverted name ("aden, gulf of", "grundy, mrs.") and lists nothing; nor does
// a head without a comma or longer than kMaxListingHead bytes.
std::vector<std::string> HeadAlternatives(std::string_view head);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_DICTD_PRINTED_HEAD_H_
