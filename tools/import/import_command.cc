/*
 * Runs an import from the command line and reports it as text and an exit status. ImportMain()
 * describes the program's options and hands RunProgram() a callback into RunImportCommand(), which
 * builds the request, hooks the progress display and the notices to it and calls
 * ImportDictionary(). A failure comes back as an exception and becomes a message on `err` and
 * kImportFailed; the summary goes to `out` only after success. Progress and messages share `err`,
 * so the display is cleared before a message is written.
 */
#include "tools/import/import_command.h"

#include <exception>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "tools/command_line/program.h"
#include "tools/import/files/import_error.h"
#include "tools/import/files/utf8_path.h"
#include "tools/import/import_arguments.h"
#include "tools/import/progress_display.h"

namespace vorbix {
namespace {

// A kind of lines that the import adds unless told not to (FLAG): writes the
// summary's line for it under HEADING when it has none, as it was not asked
// for or the lists could not take it (WHY_NOT_PLANNED), and tells whether it
// wrote one.
bool WroteNone(std::ostream& out, std::string_view heading, bool asked, std::string_view flag,
               bool planned = true, std::string_view why_not_planned = "") {
  // The flag is tested first, so a kind that was switched off names its flag even when its lines
  // could not have been planned either.
  if (!asked) {
    out << heading << "none (" << flag << ")\n";
    return true;
  }
  if (!planned) {
    out << heading << "none: " << why_not_planned << '\n';
    return true;
  }
  return false;
}

}  // namespace

int RunImportCommand(const CommandLine& command_line, std::ostream& out, std::ostream& err,
                     bool show_progress, const ListPairWriter::FileCalls& calls) {
  ImportRequest request = MakeImportRequest(command_line);
  request.file_calls = calls;
  ProgressDisplay display(err, show_progress);
  // This callback and the next hold `display` by reference, so they are good only while this call
  // runs.
  request.notice = [&display, &err](const std::string& text) {
    display.Clear();
    err << "vorbix-import: " << text << '\n';
  };
  request.progress = [&display](ImportStage stage, std::uint64_t done, std::uint64_t total) {
    display.Update(stage, done, total);
  };
  ImportSummary summary;
  try {
    summary = ImportDictionary(request);
  } catch (const ImportError& e) {
    // An ImportError's message already names its file. This handler has to stand first, because
    // ImportError is itself a std::exception.
    display.Clear();
    err << "vorbix-import: " << e.what() << '\n';
    return kImportFailed;
  } catch (const std::exception& e) {
    // Other exceptions, such as std::bad_alloc, name no file, so the index path is put before
    // their text.
    display.Clear();
    err << "vorbix-import: " << request.index_path << ": " << e.what() << '\n';
    return kImportFailed;
  }
  display.Clear();
  // In the system's own separators: on Windows "DIR\share\english".
  const std::filesystem::path share = (request.output_folder / "share").make_preferred();
  // Headings are padded to 18 characters, here and in the WroteNone() calls, so that the values
  // line up; a new heading needs the same width.
  out << "Entries read:     " << summary.entries_read << " (and " << summary.metadata_entries
      << " metadata entries, left out)\n";
  if (summary.lines_without_headword > 0) {
    out << "Skipped:          " << summary.lines_without_headword
        << (summary.lines_without_headword == 1 ? " index line" : " index lines")
        << " with no headword (no line of the lists: an empty text finds nothing)\n";
  }
  out << "Lines written:    " << summary.lines_written << " to " << PathText(share / "english")
      << " and " << PathText(share / "turkish") << '\n'
      << "Headwords merged: " << summary.headwords_merged
      << " (listed more than once, each now one line)\n"
      << "Heads restored:   " << summary.heads_restored
      << " (printed with punctuation the index leaves out, each a line too)\n"
      << "Alternatives:     " << summary.alternatives_split
      << " (named in heads that list several, each a line or on its headword's)\n";
  // Built whether needed or not, and printed when forms were asked for but not planned. With 12
  // English words among 300 one-word lines it ends in "(12 of 300 one-word lines are English
  // words)".
  const std::string not_english =
      "the headwords are not English (" + std::to_string(summary.english_words) + " of " +
      std::to_string(summary.one_word_lines) + " one-word lines are English words)";
  if (!WroteNone(out, "Forms:            ", summary.forms_asked, "--no-forms",
                 summary.forms_planned, not_english)) {
    out << "Forms added:      " << summary.forms_added
        << " (inflected forms of headwords, each a line showing its headword's entry)\n"
        << "Lines extended:   " << summary.lines_extended
        << " (irregular forms that are headwords, now showing the other word's entry too)\n";
  }
  // When these words were asked for but not planned, the line puts it down to the forms they come
  // with, and the five counts below are left out.
  if (!WroteNone(out, "Related words:    ", request.related, "--no-related",
                 summary.related_planned, "they come with the English forms")) {
    out << "Spellings:        " << summary.spellings_added
        << " (British spellings, each showing its American spelling's entry)\n"
        << "Derivations:      " << summary.derivations_added
        << " (words derived from headwords, each showing the related word's entry)\n"
        << "Compounds:        " << summary.compounds_added
        << " (closed compounds, each showing its two parts' entries)\n"
        << "Hyphenated:       " << summary.hyphenated_added
        << " (words with hyphens, each showing the word without them or its parts)\n"
        << "Their forms:      " << summary.related_forms_added
        << " (inflected forms of those, each showing the word's line)\n";
  }
  if (!WroteNone(out, "Contractions:     ", request.contractions, "--no-contractions",
                 summary.contractions_planned,
                 "the list lacks the English words they are made of")) {
    out << "Contractions:     " << summary.contractions_added
        << " (\"don't\", \"i'm\", each a line showing what it stands for and its words' senses)\n";
  }
  // No `planned` argument is given: for this kind and the capitals the flag alone decides, and a
  // count of 0 is printed as such.
  if (!WroteNone(out, "Apostrophes:      ", request.apostrophes, "--no-apostrophes")) {
    out << "Apostrophes:      " << summary.apostrophes_added
        << " (lines with ' written with \u2019 too, each showing what that line shows)\n";
  }
  if (!WroteNone(out, "Capitals:         ", request.capitals, "--no-capitals")) {
    out << "Capitals:         " << summary.capitals_added
        << " (lines written with a capital too, each showing what that line shows)\n";
  }
  out << std::flush;
  // The lists are in place whatever becomes of the summary.
  return kImportDone;
}

int ImportMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
               bool show_progress, const ListPairWriter::FileCalls& calls) {
  ProgramDescription program;
  program.name = "vorbix-import";
  program.usage = kImportUsage;
  // These two lists have to name each option of its own that MakeImportRequest() and
  // ImportOperandsError() ask for.
  program.own_flags = kImportFlags;
  program.own_options = kImportOptions;
  program.check_operands = ImportOperandsError;
  program.failure_status = kImportFailed;
  // The lambda captures the parameters by reference, so it must not be called after ImportMain()
  // has returned.
  return RunProgram(program, args, out, err, [&](const CommandLine& command_line) {
    return RunImportCommand(command_line, out, err, show_progress, calls);
  });
}

}  // namespace vorbix
