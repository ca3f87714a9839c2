/*
 * Turns the bytes of a dictd index into entries, one for each line handed over by
 * ForEachTextLine(). A line is cut at its TABs, its headword cleaned and its two numbers decoded;
 * then it is either counted as metadata or kept as a word. The first bad line throws, so no
 * partial index is returned.
 */
#include "tools/import/dictd/dictd_index.h"

#include "dictionary/list_format.h"
#include "tools/import/dictd/base64_number.h"
#include "tools/import/dictd/headword.h"
#include "tools/import/files/import_error.h"
#include "tools/import/files/text_lines.h"

namespace vorbix {
namespace {

// Splits off the text up to the next TAB (or the end) and consumes the TAB.
std::string_view NextColumn(std::string_view& rest, bool& had_tab) {
  const std::size_t tab = rest.find('\t');
  had_tab = tab != std::string_view::npos;
  const std::string_view column = rest.substr(0, tab);
  // Without a TAB, `tab` is npos and tab + 1 would wrap to 0, so the whole rest is consumed
  // instead.
  rest.remove_prefix(had_tab ? tab + 1 : rest.size());
  return column;
}

// The decoder knows neither file nor line, so its error is thrown again with both and the column's
// name.
std::uint64_t Number(std::string_view digits, std::string_view what, std::string_view file_name,
                     std::size_t line) {
  try {
    return DecodeBase64Number(digits);
  } catch (const ImportError& e) {
    throw ImportError(ErrorAt(file_name, line, std::string(what) + ": " + e.what()));
  }
}

IndexEntry ParseLine(std::string_view text, std::string_view file_name, std::size_t line) {
  // Throws, so the code after a failed check can count on its column being there.
  auto fail = [&](std::string_view what) { throw ImportError(ErrorAt(file_name, line, what)); };
  bool had_tab = false;
  std::string_view rest = text;
  const std::string_view headword = NextColumn(rest, had_tab);
  if (!had_tab) fail("not an index line (headword TAB offset TAB length)");
  const std::string_view offset = NextColumn(rest, had_tab);
  if (!had_tab) fail("no length after the offset");
  // had_tab is not tested here, so columns after the length are ignored. "cat", "BA" and "C" give
  // offset 64 and length 2.
  const std::string_view length = NextColumn(rest, had_tab);

  IndexEntry entry;
  entry.headword = CleanHeadword(headword);
  entry.offset = Number(offset, "offset", file_name, line);
  entry.length = Number(length, "length", file_name, line);
  entry.line = line;
  return entry;
}

}  // namespace

DictdIndex ParseDictdIndex(std::string_view bytes, std::string_view file_name) {
  // Left in place, the mark would become part of the first headword.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  DictdIndex index;
  ForEachTextLine(bytes, [&](std::string_view text, std::size_t line) {
    IndexEntry entry = ParseLine(text, file_name, line);
    // Tested on the cleaned headword, after the whole line was parsed, so a metadata line with a
    // bad number throws too.
    if (IsMetadataHeadword(entry.headword)) {
      ++index.metadata_entries;
      if (IsUtf8Marker(entry.headword)) index.has_utf8_marker = true;
    } else {
      // Counted, but still kept among the words.
      if (entry.headword.empty()) ++index.lines_without_headword;
      index.words.push_back(std::move(entry));
    }
  });
  return index;
}

}  // namespace vorbix
