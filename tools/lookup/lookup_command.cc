#include "tools/lookup/lookup_command.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "dictionary/index/placed_lookup.h"
#include "dictionary/index/word_index.h"
#include "dictionary/io_error.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "dictionary/word_lists.h"
#include "tools/command_line/current_folder.h"
#include "tools/command_line/program.h"
#include "tools/lookup/installed_lists.h"

namespace vorbix {

const std::string_view kLookupUsage =
    "Usage: vorbix-lookup [-C DIR] [WORD...]\n"
    "Looks each WORD up in share/english and share/turkish under the current\n"
    "folder and prints the Turkish line paired with the first English line\n"
    "that begins with WORD, or an empty line when none does (and, when\n"
    "standard error is a terminal, says so there). Spaces and tabs around a\n"
    "WORD are left out. With no WORD, reads words from standard input, one per\n"
    "line, and answers each at once.\n"
    "When the current folder has no share/english, the lists installed with\n"
    "the program are read.\n"
    "\n"
    "  -C DIR     change to DIR before opening the word lists (DIR's, never\n"
    "             the installed ones)\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "  --         end of options: every later argument is a word\n"
    "\n"
    "Exit status: 0 when every word was found, 1 when at least one was not,\n"
    "2 when a word list cannot be opened or read, or on a usage error.\n";

namespace {

constexpr std::string_view kProgram = "vorbix-lookup: ";

bool EnterDirectories(const CommandLine& command_line, std::ostream& err) {
  for (const std::string& dir : command_line.directories) {
    if (const std::string error = EnterFolder(dir); !error.empty()) {
      err << kProgram << "cannot change to folder '" << dir << "': " << error << '\n';
      return false;
    }
  }
  return true;
}

// A word as given, without the blanks around it that a copy takes along (a
// double click on Windows selects the space after a word); one of blanks
// alone stays as it is.
std::string_view WithoutBlanksAround(std::string_view word) {
  const std::size_t first = word.find_first_not_of(" \t");
  if (first == std::string_view::npos) return word;
  return word.substr(first, word.find_last_not_of(" \t") - first + 1);
}

std::string InSmallLetters(std::string_view word) {
  std::string small(word);
  for (char& c : small) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return small;
}

// What a person at a terminal reads when a word has no entry: the line on
// standard output alone looks like an entry that is empty. The lists tell
// capitals apart, so a word in capitals is tried once more in small letters.
void TellMissing(std::string_view word, WordList& english, WordList& turkish, std::ostream& err) {
  err << kProgram << "no entry begins with '" << word << "'";
  const std::string small = InSmallLetters(word);
  if (small != word && LookUp(english, turkish, small)) {
    err << "; '" << small << "' has one (capitals count)";
  }
  err << '\n';
}

// Answers the words, either from the command line or from `in`. Returns the
// exit status; IOError from the lists goes to the caller.
int AnswerWords(std::span<const std::string_view> words, WordList& english, WordList& turkish,
                std::istream& in, std::ostream& out, std::ostream& err, bool err_is_terminal) {
  int status = kExitAllFound;
  // Many words are answered from an index, built at the first of them, one
  // word by the scan alone, which needs no memory beyond its buffers. Words
  // from standard input may come long after one another: a list that was
  // replaced, changed or removed in between is read again, as the scan
  // would read it.
  const bool many = words.size() != 1;
  const bool from_input = words.empty();
  std::optional<WordIndex> index;
  bool indexed = false;
  auto look_up = [&](std::string_view word) {
    if (many && (!indexed || (from_input && index && !index->Current()))) {
      index.reset();
      index = WordIndex::Build(english, turkish);
      indexed = true;
    }
    return index ? index->LookUp(word) : LookUpWithPlaces(english, turkish, word);
  };
  // Prints the answer to `given`. False when it could not be written: then
  // nothing more is looked up, so that no answer is lost unreported.
  auto answer = [&](std::string_view given) {
    const std::string_view word = WithoutBlanksAround(given);
    const std::optional<std::string> line = look_up(word);
    if (line) {
      out.write(line->data(), static_cast<std::streamsize>(line->size()));
    } else {
      status = kExitSomeNotFound;
    }
    out.put('\n');
    // At once, so that whoever feeds words one by one sees each answer; the
    // words of the command line are all there from the start.
    if (from_input || words.size() == 1) out.flush();
    if (!out) {
      err << kProgram << "cannot write to standard output\n";
      return false;
    }
    if (!line && err_is_terminal) TellMissing(word, english, turkish, err);
    return true;
  };

  if (!words.empty()) {
    for (const std::string_view word : words) {
      if (!answer(word)) return kExitTrouble;
    }
    if (!out.flush()) {
      err << kProgram << "cannot write to standard output\n";
      return kExitTrouble;
    }
    return status;
  }

  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!answer(line)) return kExitTrouble;
  }
  if (in.bad()) {
    err << kProgram << "cannot read standard input\n";
    return kExitTrouble;
  }
  return status;
}

}  // namespace

int RunLookupCommand(const CommandLine& command_line, std::istream& in, std::ostream& out,
                     std::ostream& err, bool err_is_terminal) {
  if (!EnterDirectories(command_line, err)) return kExitTrouble;
  // An installed vorbix-lookup works from any folder, as the installed
  // window does (its launcher enters the same folder); -C names the lists.
  const ListsPlace place =
      ChooseListsFolder(command_line.directories.empty(), InstalledListsFolder());

  WordList english;
  WordList turkish;
  const bool opened = OpenWordLists(
      english, turkish,
      [&](std::string_view path, const IOError& error) {
        err << kProgram << DescribeListError(place, path, error, true) << '\n';
      },
      [] {});
  if (!opened) return kExitTrouble;

  int status;
  try {
    status = AnswerWords(command_line.operands, english, turkish, in, out, err, err_is_terminal);
  } catch (const IOError& e) {
    // A list that failed to reopen is left closed, which tells which one it
    // was; a failed read leaves both open and the error unattributed.
    err << kProgram;
    if (!english.IsOpen()) {
      err << DescribeListError(place, english.Path(), e, false);
    } else if (!turkish.IsOpen()) {
      err << DescribeListError(place, turkish.Path(), e, false);
    } else {
      err << e.what();
    }
    err << '\n';
    status = kExitTrouble;
  }
  CloseWordLists(english, turkish);
  return status;
}

int LookupMain(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
               std::ostream& err, bool err_is_terminal) {
  ProgramDescription program;
  program.name = "vorbix-lookup";
  program.usage = kLookupUsage;
  program.failure_status = kExitTrouble;
  return RunProgram(program, args, out, err, [&](const CommandLine& command_line) {
    return RunLookupCommand(command_line, in, out, err, err_is_terminal);
  });
}

}  // namespace vorbix
