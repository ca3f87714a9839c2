#ifndef VORBIX_TOOLS_IMPORT_DICTD_ENTRY_KIND_H_
#define VORBIX_TOOLS_IMPORT_DICTD_ENTRY_KIND_H_

#include <string_view>

namespace vorbix {

// What an entry gives first: the word's own sense, or the sense of an
// abbreviation, an affix or an archaic form that is written like the word
// ("be": "(kıs.) Bachelor of Education", "(önek) ..." for "be-", and "olmak").
enum class EntryKind { kOwn, kAbbreviation, kAffix, kArchaic };

// What an entry's first sense is, from its flattened text (FlattenEntryText()).
//
// The labels that lead the first sense tell, the first label that names a
// kind deciding: in parentheses, one after another, with or without commas
// between them ("(ünlem), (eski.) ah", "(önek) (kıs.)men"), and a closing
// parenthesis or full stop may be missing ("(eski, (bak.) fairy"). FreeDict
// eng-tur writes an abbreviation as "(kıs.)", "(kıs.),", "(kis)", "(kIs)",
// "kls." or "kls"; an affix as "(önek)", "(sonek)", or bare "onek" or "Önek";
// an archaic form as "(eski)" or "(eski.)" (bare "eski" is the Turkish word
// for old). Its conversion also turned the letters "kıs" inside Turkish words
// into "(kıs.)" ("(kıs.)ır" for "kısır", "(kıs.)men" for "kısmen"): a label
// written on to a word is an abbreviation's only where the word begins with a
// capital or a parenthesis ("(kıs.)British ...") or is a plain ASCII word of
// four letters or more ("(kıs.)assistant."), which no Turkish "kıs..." is.
//
// Dictionaries that put their labels after the translation in brackets
// (FreeDict eng-deu: "Hosenträger <pl> [veraltet]") mark an archaic first
// sense with "[archaic]", "[obs.]" or "[veraltet]" before its first "; ".
EntryKind KindOfEntry(std::string_view flattened_text);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_DICTD_ENTRY_KIND_H_
