/*
 * Holds the usage text and turns a parsed command line into an ImportRequest.
 * ImportOperandsError() judges the operands and the one pair of options that exclude each other,
 * while MakeImportRequest() only translates and reports nothing, so the check has to come first
 * for a bad command line to be refused. Paths given on the command line pass through FromFolder(),
 * which applies the folder of -C. A data file that was not named stays an empty path, which asks
 * the import for its default.
 */
#include "tools/import/import_arguments.h"

#include <filesystem>
#include <vector>

#include "tools/import/files/utf8_path.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

// An empty path stays empty, since MakeImportRequest() passes "" for a missing operand and joining
// it would give the folder instead. Without a folder the text is passed on unchanged. Otherwise
// operator/ joins the two: "data" and "words.index" give data/words.index, while an absolute path
// replaces the folder.
std::string FromFolder(const fs::path& folder, std::string_view path) {
  if (path.empty() || folder.empty()) return std::string(path);
  return PathText(folder / Utf8Path(std::string(path)));
}

}  // namespace

// The extern declaration in the header gives this const external linkage. Option names and exit
// statuses are written out by hand here, so a change to the constants in import_arguments.h or
// import_command.h has to be repeated in the text.
const std::string_view kImportUsage =
    "Usage: vorbix-import [-C DIR] [--force] [--no-forms | --forms-data DIR]\n"
    "                     [--no-related] [--no-contractions] [--no-apostrophes]\n"
    "                     [--no-capitals] [--no-pronunciations]\n"
    "                     INDEX [DICT]\n"
    "Imports a dictd dictionary into the word lists DIR/share/english and\n"
    "DIR/share/turkish, line n of the one paired with line n of the other.\n"
    "An English line is a headword as indexed (\"aint\"), the head as its entry\n"
    "prints it when the index left its punctuation out (\"ain't\"), or an\n"
    "alternative that a head lists (\"acclimatize\" in \"acclimate,acclimatize\");\n"
    "its Turkish line holds that word's entries, flattened into one line and\n"
    "separated by \" | \", the word's own senses before abbreviations, affixes,\n"
    "archaic forms and other heads, and the pronunciation of the first entry\n"
    "(of a later one where it differs) before it. DICT is the dictionary's data, by default INDEX "
    "with\n"
    ".index replaced by .dict.dz, or by .dict when there is no .dict.dz; a name\n"
    "ending in .dz or .gz is read as gzip (dictzip) data.\n"
    "\n"
    "When most one-word headwords are English words, the inflected forms of\n"
    "each (\"books\", \"took\", \"happier\", \"usually\") are lines too, showing\n"
    "the entry of the word they come from (\"book: ...\"); an irregular form that\n"
    "is a headword (\"saw\") shows its own entry, then the other word's. The\n"
    "forms come from WordNet and the SCOWL word lists (on Debian the packages\n"
    "wordnet-base, wamerican and wbritish).\n"
    "\n"
    "A word is typed as a text writes it, so these are lines too, each showing\n"
    "what the line it comes from shows: in an English list, the contractions of\n"
    "pronouns and auxiliaries (\"don't\": \"do not: do: ... | not: ...\"); in any\n"
    "list, every line with ' written with \u2019 as well (\"don\u2019t\"), and\n"
    "every line that begins with a lower-case letter written with a capital\n"
    "(\"Books\").\n"
    "A line that the dictionary has of its own is never replaced.\n"
    "\n"
    "  -C DIR     work in DIR instead of the current folder: the lists go to\n"
    "             DIR/share, and relative INDEX and DICT are taken from DIR\n"
    "  --force    replace word lists that are already there\n"
    "  --no-forms\n"
    "             add no inflected forms\n"
    "  --forms-data DIR\n"
    "             read the forms' data from DIR: DIR/wordnet (WordNet's index\n"
    "             and exception files, and its tag counts cntlist.rev, which\n"
    "             order a word's entries), DIR/american-english and\n"
    "             DIR/british-english\n"
    "  --no-related\n"
    "             add no British spellings, derivations, compounds or hyphenated\n"
    "             words\n"
    "  --no-contractions\n"
    "             add no English contractions\n"
    "  --no-apostrophes\n"
    "             add no lines written with \u2019 for '\n"
    "  --no-capitals\n"
    "             add no lines written with a capital\n"
    "  --no-pronunciations\n"
    "             leave the entries' pronunciations out\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "  --         end of options\n"
    "\n"
    "Nothing is written unless the whole dictionary is read without fault, and\n"
    "both lists are moved into place together: a lookup meanwhile finds the old\n"
    "pair, the new one or a refusal, never one list of each. Lists that a\n"
    "program holds open (vorbix, vorbix-lookup) are not replaced: close it first.\n"
    "Exit status: 0 when the lists were written, 1 when the import failed or the\n"
    "lists are already there (without --force), 2 on a usage error.\n";

// Returns at the first problem found, so a command line with several of them reports one.
std::string ImportOperandsError(const CommandLine& command_line) {
  const std::vector<std::string_view>& files = command_line.operands;
  if (files.empty()) return "no INDEX given";
  if (files.size() > 2) return "too many arguments: '" + std::string(files[2]) + "'";
  if (command_line.Has(kNoFormsFlag) && command_line.Value(kFormsDataOption) != nullptr) {
    return "--no-forms and --forms-data exclude each other";
  }
  return "";
}

ImportRequest MakeImportRequest(const CommandLine& command_line) {
  fs::path folder;
  // Each -C is taken from the one before: "-C a -C b" gives a/b, while "-C a -C /b" gives /b.
  // Without -C the folder stays empty, which FromFolder() relies on to leave paths as typed.
  for (const std::string& dir : command_line.directories) folder /= Utf8Path(dir);
  const std::vector<std::string_view>& files = command_line.operands;
  ImportRequest request;
  request.index_path = FromFolder(folder, files.empty() ? "" : files[0]);
  request.dict_path = FromFolder(folder, files.size() < 2 ? "" : files[1]);
  // Only the output folder takes "." for a missing -C; the input names keep the form typed, which
  // error messages then show.
  request.output_folder = folder.empty() ? fs::path(".") : folder;
  request.replace = command_line.Has(kForceFlag);
  // The options are negative and the request's fields positive, hence the negation: without its
  // flag each kind is on.
  request.related = !command_line.Has(kNoRelatedFlag);
  request.contractions = !command_line.Has(kNoContractionsFlag);
  request.apostrophes = !command_line.Has(kNoApostrophesFlag);
  request.capitals = !command_line.Has(kNoCapitalsFlag);
  request.pronunciations = !command_line.Has(kNoPronunciationsFlag);
  // Three outcomes: --forms-data names the folder, neither option takes the usual data, and
  // --no-forms leaves `forms` unset, so that no inflected forms are made. --forms-data is looked
  // at first and would win if both reached this point.
  if (const std::string_view* data = command_line.Value(kFormsDataOption)) {
    request.forms = MorphologySourcesIn(FromFolder(folder, *data));
  } else if (!command_line.Has(kNoFormsFlag)) {
    request.forms = DefaultMorphologySources();
  }
  return request;
}

}  // namespace vorbix
