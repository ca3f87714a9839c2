#include "tools/import/list_pair_writer.h"

#include <system_error>

#include "dictionary/list_format.h"
#include "tools/import/import_error.h"
#include "tools/import/list_pair_steps.h"
#include "tools/import/utf8_path.h"

namespace vorbix {

namespace fs = std::filesystem;

namespace list_pair {

void Fail(const fs::path& path, std::string_view what, std::string_view reason) {
  throw ImportError(ErrorAt(PathText(path), 0, std::string(what) + ": " + std::string(reason)));
}

void FailExists(const fs::path& path) {
  throw ImportError(
      ErrorAt(PathText(path), 0, "already exists (give --force to replace the word lists)"));
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace list_pair

using list_pair::Exists;
using list_pair::Fail;
using list_pair::FailExists;

ListPairWriter::ListPairWriter(fs::path folder, bool replace, FileCalls calls)
    : folder_(std::move(folder)), replace_(replace), calls_(std::move(calls)) {
  english_.path = folder_ / "english";
  turkish_.path = folder_ / "turkish";
}

ListPairWriter::~ListPairWriter() { Discard(); }

void ListPairWriter::CheckTargets() const {
  if (replace_) return;
  if (Exists(english_.path)) FailExists(english_.path);
  if (Exists(turkish_.path)) FailExists(turkish_.path);
}

void ListPairWriter::Open() {
  CheckTargets();
  std::error_code error;
  if (!fs::is_directory(folder_, error)) {
    // The outermost folder that is made here, to be taken away again should
    // the import fail.
    fs::path outermost = folder_;
    while (!outermost.parent_path().empty() && !Exists(outermost.parent_path()) &&
           outermost.parent_path() != outermost) {
      outermost = outermost.parent_path();
    }
    fs::create_directories(folder_, error);
    if (error) Fail(folder_, "cannot create the folder", error.message());
    created_folder_ = outermost;
  }
  OpenTemp(english_);
  OpenTemp(turkish_);
}

void ListPairWriter::Put(Target& target, std::string_view line) {
  if (std::fwrite(line.data(), 1, line.size(), target.file) != line.size() ||
      std::fputc(kLf, target.file) == EOF) {
    Fail(target.temp, "cannot write", WriteError());
  }
}

void ListPairWriter::Add(std::string_view english, std::string_view turkish) {
  Put(english_, english);
  Put(turkish_, turkish);
}

void ListPairWriter::Commit() {
  try {
    Complete(english_);
    Complete(turkish_);
    if (replace_) {
      MoveIntoPlace();
    } else {
      LinkIntoPlace();
    }
  } catch (const ImportError&) {
    // At once, not when the writer goes: the caller may look at the folder.
    Discard();
    throw;
  }
  english_.temp.clear();
  turkish_.temp.clear();
  created_folder_.clear();
}

// Replaces what is in place. Should the second move fail, the first is
// undone from the old English list, kept under another name until both are
// in.
void ListPairWriter::MoveIntoPlace() {
  const fs::path backup = KeepOldEnglish();
  if (const std::string error = Replace(english_.temp, english_.path); !error.empty()) {
    if (!backup.empty()) Remove(backup);
    Fail(english_.path, "cannot move into place", error);
  }
  english_.temp.clear();
  if (const std::string error = Replace(turkish_.temp, turkish_.path); !error.empty()) {
    UndoEnglish(backup, ErrorAt(PathText(turkish_.path), 0, "cannot move into place: " + error));
  }
  turkish_.temp.clear();
  // Both lists are in: a backup left behind would only be a stray file.
  if (!backup.empty()) Remove(backup);
}

void ListPairWriter::UndoEnglish(const fs::path& backup, std::string message) {
  const std::string english = PathText(english_.path);
  if (!backup.empty()) {
    if (const std::string error = Replace(backup, english_.path); !error.empty()) {
      message += "; the old " + english + " could not be put back (" + error + "): it is kept as " +
                 PathText(backup);
    }
  } else if (const std::string error = Remove(english_.path); !error.empty()) {
    message += "; the new " + english + " could not be taken away again (" + error + ")";
  }
  throw ImportError(message);
}

// Without --force: never replaces a file, so a list that appeared since
// CheckTargets() is kept as well.
void ListPairWriter::LinkIntoPlace() {
  PlaceWithoutReplacing(english_);
  english_.temp.clear();
  try {
    PlaceWithoutReplacing(turkish_);
  } catch (const ImportError& e) {
    UndoEnglish({}, e.what());
  }
  turkish_.temp.clear();
}

void ListPairWriter::Discard() {
  for (Target* target : {&english_, &turkish_}) {
    if (target->file != nullptr) std::fclose(target->file);
    target->file = nullptr;
    if (!target->temp.empty()) Remove(target->temp);
    target->temp.clear();
  }
  if (!created_folder_.empty()) {
    // Each only while empty, from the inside out.
    std::error_code error;
    for (fs::path folder = folder_; fs::remove(folder, error) && folder != created_folder_;) {
      folder = folder.parent_path();
    }
    created_folder_.clear();
  }
}

}  // namespace vorbix
