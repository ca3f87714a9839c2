#include "tools/lookup_command.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "dictionary/io_error.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "dictionary/word_lists.h"
#include "tools/current_folder.h"

namespace vorbix {
namespace {

constexpr std::string_view kProgram = "vorbix-lookup: ";

bool EnterDirectories(const LookupArguments& args, std::ostream& err) {
  for (const std::string& dir : args.directories) {
    if (const std::string error = EnterFolder(dir); !error.empty()) {
      err << kProgram << "cannot change to folder '" << dir << "': " << error << '\n';
      return false;
    }
  }
  return true;
}

// Answers the words, either from the command line or from `in`. Returns the
// exit status; IOError from the lists goes to the caller.
int AnswerWords(const LookupArguments& args, WordList& english, WordList& turkish, std::istream& in,
                std::ostream& out, std::ostream& err) {
  int status = kExitAllFound;
  // Prints the answer to `word`. False when it could not be written: then
  // nothing more is looked up, so that no answer is lost unreported.
  auto answer = [&](std::string_view word) {
    const std::optional<std::string> line = LookUp(english, turkish, word);
    if (line) {
      out.write(line->data(), static_cast<std::streamsize>(line->size()));
    } else {
      status = kExitSomeNotFound;
    }
    out.put('\n');
    // At once, so that whoever feeds words one by one sees each answer.
    out.flush();
    if (!out) {
      err << kProgram << "cannot write to standard output\n";
      return false;
    }
    return true;
  };

  if (!args.words.empty()) {
    for (const std::string& word : args.words) {
      if (!answer(word)) return kExitTrouble;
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

int RunLookupCommand(const LookupArguments& args, std::istream& in, std::ostream& out,
                     std::ostream& err) {
  if (!EnterDirectories(args, err)) return kExitTrouble;

  WordList english;
  WordList turkish;
  const bool opened = OpenWordLists(
      english, turkish,
      [&err](std::string_view path, std::string_view message) {
        err << kProgram << path << ": " << message << '\n';
      },
      [] {});
  if (!opened) return kExitTrouble;

  int status;
  try {
    status = AnswerWords(args, english, turkish, in, out, err);
  } catch (const IOError& e) {
    // A list that failed to reopen is left closed, which tells which one it
    // was; a failed read leaves both open and the error unattributed.
    err << kProgram;
    if (!english.IsOpen()) {
      err << english.Path() << ": ";
    } else if (!turkish.IsOpen()) {
      err << turkish.Path() << ": ";
    }
    err << e.what() << '\n';
    status = kExitTrouble;
  }
  CloseWordLists(english, turkish);
  return status;
}

}  // namespace vorbix
