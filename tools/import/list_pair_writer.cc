#include "tools/import/list_pair_writer.h"

#include <fstream>
#include <iterator>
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

namespace {

fs::path TurkishBackupOf(const fs::path& english_backup) {
  return english_backup.parent_path() /
         Utf8Path(".turkish.old" + PathText(english_backup.extension()));
}

bool SameBytes(const fs::path& a, const fs::path& b) {
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  if (!first || !second) return false;
  return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

// Whether the list at `path` is the one kept as `backup`: the same file
// when the backup is a link, the same bytes when it is a copy.
bool IsKeptAs(const fs::path& path, const fs::path& backup) {
  std::error_code error;
  if (fs::equivalent(path, backup, error)) return true;
  return !error && SameBytes(path, backup);
}

}  // namespace

ListPairWriter::ListPairWriter(fs::path folder, bool replace, FileCalls calls)
    : folder_(std::move(folder)), replace_(replace), calls_(std::move(calls)) {
  english_.path = folder_ / "english";
  turkish_.path = folder_ / "turkish";
}

ListPairWriter::~ListPairWriter() { Discard(); }

void ListPairWriter::CheckTargets() {
  MendBrokenImport();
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
  Release();
  english_.temp.clear();
  turkish_.temp.clear();
  created_folder_.clear();
}

void ListPairWriter::Reached(Step step) const {
  if (hook_) hook_(step);
}

// Replaces what is in place, holding the readers' lock on the English list
// throughout (see the class comment). The folder is synced after each step,
// so that after a power cut the disk never holds a later step without the
// earlier ones: MendBrokenImport() tells the steps apart by the backups.
void ListPairWriter::MoveIntoPlace() {
  // The new list first: once the old one is held, no reader gets to lock
  // the new one before the writer does.
  HoldNewEnglish();
  for (const Target* target : {&english_, &turkish_}) {
    if (!Hold(target->path)) {
      Fail(target->path, "in use by another program", "close it, then import again");
    }
  }
  Reached(Step::kLocked);
  // The backups share their last part with the new English list's temporary
  // name, which is how a later import finds the pair, and tells by the lock
  // on that list whether its import still runs.
  Backups backups;
  const fs::path english_backup =
      folder_ / Utf8Path(".english.old" + PathText(english_.temp.extension()));
  if (KeepOld(english_.path, english_backup)) {
    backups.english = english_backup;
    const fs::path turkish_backup = TurkishBackupOf(english_backup);
    try {
      if (KeepOld(turkish_.path, turkish_backup)) backups.turkish = turkish_backup;
    } catch (const ImportError&) {
      RemoveBackups(backups);
      throw;
    }
  }
  SyncFolder();
  Reached(Step::kOldListsKept);
  if (const std::string error = Replace(english_.temp, english_.path); !error.empty()) {
    RemoveBackups(backups);
    Fail(english_.path, "cannot move into place", error);
  }
  english_.temp.clear();
  SyncFolder();
  Reached(Step::kEnglishInPlace);
  if (const std::string error = Replace(turkish_.temp, turkish_.path); !error.empty()) {
    UndoEnglish(backups, ErrorAt(PathText(turkish_.path), 0, "cannot move into place: " + error));
  }
  turkish_.temp.clear();
  SyncFolder();
  Reached(Step::kTurkishInPlace);
  // Both lists are in: a backup left behind would only be a stray file.
  RemoveBackups(backups);
}

void ListPairWriter::UndoEnglish(const Backups& backups, std::string message) {
  const std::string english = PathText(english_.path);
  if (!backups.english.empty()) {
    const std::string error = Replace(backups.english, english_.path);
    if (error.empty()) {
      RemoveBackups(backups);
      throw ImportError(message);
    }
    // The backups stay, so that the next import can put the old pair back.
    message += "; the old " + english + " could not be put back (" + error + "): it is kept as " +
               PathText(backups.english) + ", and the old " + PathText(turkish_.path) +
               " is still in place";
  }
  // The new English list must not meet the old Turkish one.
  const std::string error = Exists(english_.path) ? Remove(english_.path) : "";
  if (!error.empty()) {
    message += "; the new " + english + " could not be taken away again (" + error + ")";
  } else if (!backups.english.empty()) {
    message += "; the new " + english + " is taken away";
  }
  throw ImportError(message);
}

void ListPairWriter::RemoveBackups(const Backups& backups) {
  for (const fs::path* backup : {&backups.english, &backups.turkish}) {
    if (!backup->empty()) Remove(*backup);
  }
}

// Without --force: never replaces a file, so a list that appeared since
// CheckTargets() is kept as well.
void ListPairWriter::LinkIntoPlace() {
  HoldNewEnglish();
  PlaceWithoutReplacing(english_);
  english_.temp.clear();
  Reached(Step::kEnglishInPlace);
  try {
    PlaceWithoutReplacing(turkish_);
  } catch (const ImportError& e) {
    UndoEnglish({}, e.what());
  }
  turkish_.temp.clear();
  SyncFolder();
  Reached(Step::kTurkishInPlace);
}

// An import cut short between its renames leaves its backups behind, in
// one of these states:
//   the English list is still the old one: nothing was replaced yet;
//   the English list is new (or was taken away), the Turkish one old: the
//     old English list goes back, or readers pair new with old;
//   both are new: only the backups are left to remove.
// A backup that an import still holds belongs to a running one.
void ListPairWriter::MendBrokenImport() {
  std::error_code error;
  fs::directory_iterator entries(folder_, error);
  if (error) return;
  std::vector<fs::path> english_backups;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = PathText(entry.path().filename());
    if (name.starts_with(".english.old.")) english_backups.push_back(entry.path());
    // One whose English partner is gone has done its work: the import that
    // made it could not remove it (on Windows while a reader held the list).
    if (name.starts_with(".turkish.old.") &&
        !Exists(folder_ / Utf8Path(".english.old" + PathText(entry.path().extension())))) {
      Remove(entry.path());
    }
  }
  const auto held_elsewhere = [this](const fs::path& path) {
    const bool free = Hold(path);
    Release();
    return !free;
  };
  for (const fs::path& english_backup : english_backups) {
    const fs::path new_english =
        folder_ / Utf8Path(".english" + PathText(english_backup.extension()));
    if (held_elsewhere(english_backup) || held_elsewhere(new_english) ||
        (!Exists(new_english) && held_elsewhere(english_.path))) {
      continue;
    }
    // Its new English list, had it not gone in yet.
    if (Exists(new_english)) Remove(new_english);
    const fs::path turkish_backup = TurkishBackupOf(english_backup);
    Backups backups{english_backup, {}};
    if (Exists(turkish_backup)) backups.turkish = turkish_backup;
    const bool english_is_old = Exists(english_.path) && IsKeptAs(english_.path, english_backup);
    if (!english_is_old && !backups.turkish.empty()) {
      if (Exists(turkish_.path) && IsKeptAs(turkish_.path, backups.turkish)) {
        if (const std::string failure = Replace(english_backup, english_.path); !failure.empty()) {
          Fail(english_.path, "cannot put back the old list left by an import that broke off",
               failure + " (it is kept as " + PathText(english_backup) + ")");
        }
        backups.english.clear();
      } else if (!Exists(english_.path) || !Exists(turkish_.path)) {
        backups.turkish.clear();
      }
    }
    if (!english_is_old && !backups.english.empty() && backups.turkish.empty()) {
      Fail(english_backup, "left by an import that broke off",
           "the old English list; check the lists, then remove it");
    }
    RemoveBackups(backups);
  }
}

void ListPairWriter::Discard() {
  Release();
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
