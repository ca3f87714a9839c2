#ifndef VORBIX_DICTIONARY_LIST_FORMAT_H_
#define VORBIX_DICTIONARY_LIST_FORMAT_H_

#include <iterator>
#include <string_view>

namespace vorbix {

// The bytes that give a word list its shape. The reader cuts lines by them
// and the importer keeps them out of the lines it writes, so both take them
// from here.

// LF, CR and CR LF each end a line.
inline constexpr char kLf = '\n';
inline constexpr char kCr = '\r';
// Byte 26 ends the data wherever it stands.
inline constexpr char kEndOfData = '\x1a';

// Every byte that ends a line or the data: none can stand inside a line.
inline constexpr char kLineBreakingBytes[] = {kLf, kCr, kEndOfData};
inline constexpr std::string_view kNotInALine(kLineBreakingBytes, std::size(kLineBreakingBytes));

// A UTF-8 byte-order mark at the very start of a list is the file's, not
// part of its first line.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace vorbix

#endif  // VORBIX_DICTIONARY_LIST_FORMAT_H_
