#include "dictionary/word_lists.h"

#include <exception>
#include <string>

#include "dictionary/import_marker.h"

namespace vorbix {

bool OpenWordLists(WordList& english, WordList& turkish, const OpenFailure& report,
                   const std::function<void()>& request_termination) {
  std::string_view current = kEnglishPath;
  try {
    english.Bind(std::string(kEnglishPath));
    english.Open();
    current = kTurkishPath;
    turkish.Bind(std::string(kTurkishPath));
    turkish.Open();
    current = kEnglishPath;
    RefuseBrokenImport(english, turkish);
    return true;
  } catch (const IOError& error) {
    report(current, error);
  } catch (const std::exception& error) {
    report(current, IOError(error.what()));
  } catch (...) {
    report(current, IOError("Unknown error"));
  }
  CloseWordLists(english, turkish);
  request_termination();
  return false;
}

void RefuseBrokenImport(WordList& english, WordList& turkish) {
  // The marker first, then the lists' places: an import that renamed the
  // English list before it was opened and the Turkish one after is either
  // still running when the marker is looked at, or the Turkish list is no
  // longer in its place by then.
  switch (ImportStateAt(ImportMarkerBeside(english.Path()))) {
    case ImportState::kNone:
      if (StillInPlace(english.Path()) && StillInPlace(turkish.Path())) return;
      break;
    case ImportState::kRunning:
      if (kImportsWaitForReaders) return;
      break;
    case ImportState::kBrokeOff:
      CloseWordLists(english, turkish);
      throw IOError(kImportBrokeOffText);
  }
  CloseWordLists(english, turkish);
  throw IOError(io_text::kAccessDenied, IOError::Cause::kHeldByAnotherProgram);
}

void CloseWordLists(WordList& english, WordList& turkish) {
  // WordList::Close() throws on a list that is not open.
  if (english.IsOpen()) english.Close();
  if (turkish.IsOpen()) turkish.Close();
}

}  // namespace vorbix
