#include "tools/import/pair/list_pair_writer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>
#include <utility>

#include "dictionary/import_marker.h"
#include "dictionary/list_format.h"
#include "tools/import/files/import_error.h"
#include "tools/import/files/utf8_path.h"
#include "tools/import/pair/list_pair_steps.h"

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

// The names an import gives its temporary files (".english.XXXXXX", also
// where a Windows import sets a new English list aside) and its backups
// (".english.old.XXXXXX"), by which a later import knows its leftovers from
// the user's own files.
bool IsLeftoverName(std::string_view name) {
  for (const std::string_view list : {".english.", ".turkish."}) {
    if (!name.starts_with(list)) continue;
    std::string_view rest = name.substr(list.size());
    if (rest.starts_with("old.")) rest.remove_prefix(4);
    return rest.size() == 6 &&
           std::all_of(rest.begin(), rest.end(), [](char c) { return std::isalnum(c & 0xff); });
  }
  return false;
}

constexpr std::string_view kEnglishKey = "english ";
constexpr std::string_view kTurkishKey = "turkish ";
constexpr std::string_view kBackupKey = "english-backup ";
constexpr std::string_view kEndLine = "end";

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
  if (!calls_.write(target.file, line) || !calls_.write(target.file, std::string_view(&kLf, 1))) {
    Fail(target.temp, "cannot write", LastError());
  }
}

void ListPairWriter::Add(std::string_view english, std::string_view turkish) {
  Put(english_, english);
  Put(turkish_, turkish);
}

void ListPairWriter::Complete(Target& target) {
  std::FILE* file = std::exchange(target.file, nullptr);
  const bool synced = calls_.sync(file);
  const std::string error = synced ? std::string() : LastError();
  const bool closed = std::fclose(file) == 0;
  if (!synced) Fail(target.temp, "cannot write", error);
  if (!closed) Fail(target.temp, "cannot write", LastError());
}

void ListPairWriter::Commit() {
  try {
    Complete(english_);
    Complete(turkish_);
    if (replace_) {
      MoveIntoPlace();
    } else {
      PlaceNew();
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

void ListPairWriter::Tell(const std::string& text) const {
  if (notice_) notice_(text);
}

std::string ListPairWriter::Replace(const fs::path& from, const fs::path& to) {
  return calls_.rename(from, to) ? std::string() : LastError();
}

std::string ListPairWriter::Remove(const fs::path& path) {
  return calls_.unlink(path) ? std::string() : LastError();
}

void ListPairWriter::SyncFolder() { calls_.sync_folder(folder_); }

// Replaces what is in place (see the class comment). The folder is synced
// after each step, so that after a power cut the disk never holds a later
// step without the earlier ones.
void ListPairWriter::MoveIntoPlace() {
  for (const Target* target : {&english_, &turkish_}) {
    if (!Hold(target->path)) {
      Fail(target->path, "in use by another program", "close it, then import again");
    }
  }
  Reached(Step::kLocked);
  const Backups backups = KeepOldLists();
  Reached(Step::kOldListsKept);
  try {
    Mark(backups);
  } catch (const ImportError&) {
    RemoveBackups(backups);
    throw;
  }
  if (const std::string error = Replace(english_.temp, english_.path); !error.empty()) {
    Unmark();
    RemoveBackups(backups);
    Fail(english_.path, "cannot move into place", error);
  }
  english_.in_place = true;
  SyncFolder();
  Reached(Step::kEnglishInPlace);
  if (const std::string error = Replace(turkish_.temp, turkish_.path); !error.empty()) {
    UndoEnglish(backups, ErrorAt(PathText(turkish_.path), 0, "cannot move into place: " + error));
  }
  turkish_.in_place = true;
  SyncFolder();
  // Both lists are in: a backup left behind would only be a stray file. It
  // goes while the marker still tells a later import that this one runs.
  RemoveBackups(backups);
  Unmark();
  Reached(Step::kTurkishInPlace);
}

// Without --force: never replaces a file, so a list that appeared since
// CheckTargets() is kept as well. Marked all the same, since an English list
// without its Turkish one is no pair either.
void ListPairWriter::PlaceNew() {
  Mark({});
  if (!calls_.move(english_.temp, english_.path)) {
    const bool exists = LastErrorIsExists();
    const std::string error = LastError();
    Unmark();
    if (exists) FailExists(english_.path);
    Fail(english_.path, "cannot move into place", error);
  }
  english_.in_place = true;
  SyncFolder();
  Reached(Step::kEnglishInPlace);
  if (!calls_.move(turkish_.temp, turkish_.path)) {
    const bool exists = LastErrorIsExists();
    const std::string error = LastError();
    UndoEnglish({}, ErrorAt(PathText(turkish_.path), 0,
                            exists ? "already exists (give --force to replace the word lists)"
                                   : "cannot move into place: " + error));
  }
  turkish_.in_place = true;
  SyncFolder();
  Unmark();
  Reached(Step::kTurkishInPlace);
}

// The backups share their last part with the new English list's temporary
// name, which is how a later import tells by the lock on that list whether
// the import that made them still runs.
ListPairWriter::Backups ListPairWriter::KeepOldLists() {
  Backups backups;
  const std::string suffix = PathText(english_.temp.extension());
  const fs::path english_backup = folder_ / Utf8Path(".english.old" + suffix);
  if (KeepOld(english_.path, english_backup)) {
    backups.english = english_backup;
    const fs::path turkish_backup = folder_ / Utf8Path(".turkish.old" + suffix);
    try {
      if (KeepOld(turkish_.path, turkish_backup)) backups.turkish = turkish_backup;
    } catch (const ImportError&) {
      RemoveBackups(backups);
      throw;
    }
  }
  SyncFolder();
  return backups;
}

// A hard link costs nothing, but not every file system has them (FAT on a
// USB stick, where a portable program may well live); a copy does as well.
// Without either nothing may be replaced, as the old list could not be put
// back.
bool ListPairWriter::KeepOld(const fs::path& path, const fs::path& backup) {
  if (!Exists(path)) return false;
  constexpr std::string_view kCannotKeep = "cannot keep the old list to put back";
  if (calls_.link(path, backup)) return true;
  // A file that another program made at that name meanwhile is its own.
  if (LastErrorIsExists()) Fail(path, kCannotKeep, PathText(backup) + " exists already");
  if (calls_.copy(path, backup)) return true;
  const bool exists = LastErrorIsExists();
  const std::string error = LastError();
  // What a copy cut short may have left.
  if (!exists) Remove(backup);
  Fail(path, kCannotKeep, error);
}

// The new English list goes back to its temporary name first, as the
// marker's record has it before the first rename: should this be cut short,
// the next import finds "nothing replaced yet" and puts the old list back.
void ListPairWriter::UndoEnglish(const Backups& backups, std::string message) {
  const std::string english = PathText(english_.path);
  if (!calls_.move(english_.path, english_.temp)) {
    // The marker stays: readers refuse the pair until an import ends it.
    message += "; the new " + english + " could not be taken out again (" + LastError() +
               "): import again to finish";
    throw ImportError(message);
  }
  english_.in_place = false;
  SyncFolder();
  if (!backups.english.empty() && !calls_.move(backups.english, english_.path)) {
    message += "; the old " + english + " could not be put back (" + LastError() +
               "): it is kept as " + PathText(backups.english) + "; import again to put it back";
    throw ImportError(message);
  }
  SyncFolder();
  RemoveBackups({{}, backups.turkish});
  Unmark();
  throw ImportError(message);
}

void ListPairWriter::RemoveBackups(const Backups& backups) {
  for (const fs::path* backup : {&backups.english, &backups.turkish}) {
    if (!backup->empty()) Remove(*backup);
  }
}

fs::path ListPairWriter::MarkerPath() const {
  return folder_ / Utf8Path(std::string(kImportMarkerName));
}

// Written and flushed, and the folder synced, before the first rename: a
// marker on the disk always holds its whole record, but for one cut short
// while it was written, before anything was replaced.
void ListPairWriter::Mark(const Backups& backups) {
  const fs::path marker = MarkerPath();
  std::FILE* file = CreateMarker(marker);
  std::string record;
  record.append(kEnglishKey).append(PathText(english_.temp.filename())).append(1, kLf);
  record.append(kTurkishKey).append(PathText(turkish_.temp.filename())).append(1, kLf);
  if (!backups.english.empty()) {
    record.append(kBackupKey).append(PathText(backups.english.filename())).append(1, kLf);
  }
  record.append(kEndLine).append(1, kLf);
  const bool written = calls_.write(file, record) && calls_.sync(file);
  const std::string error = written ? std::string() : LastError();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    Remove(marker);
    ReleaseMarker();
    Fail(marker, "cannot write", written ? LastError() : error);
  }
  SyncFolder();
  marked_ = true;
}

// After the last rename: the pair in place is whole again.
void ListPairWriter::Unmark() {
  marked_ = false;
  const fs::path marker = MarkerPath();
  const std::string error = Remove(marker);
  ReleaseMarker();
  SyncFolder();
  if (!error.empty()) {
    Fail(marker, "cannot remove", error + " (the lists are whole: remove it, or import again)");
  }
}

// The marker tells the renames of an import that broke off (see the class
// comment); without one, what is left in the folder is only leftovers. A
// marker or leftover that an import holds belongs to one that still runs.
void ListPairWriter::MendBrokenImport() {
  std::error_code error;
  if (!fs::is_directory(folder_, error)) return;
  const fs::path marker = MarkerPath();
  if (Exists(marker)) {
    if (HeldElsewhere(marker)) return;
    // Without a whole record it was being written, before any rename.
    if (const std::optional<Record> record = ReadRecord(marker)) MendMarked(*record);
    if (const std::string failure = Remove(marker); !failure.empty()) {
      Fail(marker, "cannot remove what an import that broke off left", failure);
    }
    Tell(PathText(marker) + ": removed, left by an import that broke off");
    SyncFolder();
  }
  RemoveLeftovers();
}

std::optional<ListPairWriter::Record> ListPairWriter::ReadRecord(const fs::path& marker) const {
  std::ifstream in(marker, std::ios::binary);
  Record record;
  bool ended = false;
  std::string line;
  while (!ended && std::getline(in, line)) {
    // Only the names an import gives its files: never a list of the user's.
    const auto name = [this, &line](std::string_view key) {
      const std::string_view rest = std::string_view(line).substr(key.size());
      return IsLeftoverName(rest) ? folder_ / Utf8Path(std::string(rest)) : fs::path();
    };
    if (line.starts_with(kEnglishKey)) {
      record.english_temp = name(kEnglishKey);
    } else if (line.starts_with(kTurkishKey)) {
      record.turkish_temp = name(kTurkishKey);
    } else if (line.starts_with(kBackupKey)) {
      record.english_backup = name(kBackupKey);
    } else {
      ended = line == kEndLine;
    }
  }
  if (!ended || record.english_temp.empty() || record.turkish_temp.empty()) return std::nullopt;
  return record;
}

// Each rename is whole, and the folder was synced after each, so the
// temporary names that are left tell how far the renames came.
ListPairWriter::BrokenAt ListPairWriter::WhereBroken(const Record& record) const {
  if (Exists(record.english_temp)) return BrokenAt::kBeforeEnglish;
  if (Exists(record.turkish_temp)) return BrokenAt::kBetweenRenames;
  return BrokenAt::kAfterTurkish;
}

void ListPairWriter::MendMarked(const Record& record) {
  switch (WhereBroken(record)) {
    case BrokenAt::kBeforeEnglish:
      // Nothing was replaced, or the new English list was taken out again
      // before the old one could go back.
      if (!record.english_backup.empty() && Exists(record.english_backup) &&
          !Exists(english_.path)) {
        if (!calls_.move(record.english_backup, english_.path)) {
          Fail(english_.path, "cannot put back the old list left by an import that broke off",
               LastError() + " (it is kept as " + PathText(record.english_backup) + ")");
        }
        Tell(PathText(english_.path) + ": the old list put back, as the import that broke off " +
             "had it before");
      }
      break;
    case BrokenAt::kBetweenRenames:
      // The new English list is in beside the old Turkish one: the new
      // Turkish list, whole on the disk before the marker was, goes in too.
      if (const std::string failure = Replace(record.turkish_temp, turkish_.path);
          !failure.empty()) {
        Fail(turkish_.path, "cannot finish the import that broke off", failure);
      }
      Tell(PathText(turkish_.path) + ": moved into place, finishing the import that broke off");
      break;
    case BrokenAt::kAfterTurkish:
      break;
  }
  SyncFolder();
}

// Temporary files and backups that no running import holds. A running import
// holds its temporary files, and its backups share their last part with its
// English one.
void ListPairWriter::RemoveLeftovers() {
  std::error_code error;
  std::vector<fs::path> leftovers;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    if (IsLeftoverName(PathText(entry.path().filename()))) leftovers.push_back(entry.path());
  }
  bool removed = false;
  for (const fs::path& leftover : leftovers) {
    const fs::path english_temp = folder_ / Utf8Path(".english" + PathText(leftover.extension()));
    if (HeldElsewhere(leftover) || (english_temp != leftover && HeldElsewhere(english_temp))) {
      continue;
    }
    if (Remove(leftover).empty()) {
      Tell(PathText(leftover) + ": removed, left by an import that broke off");
      removed = true;
    }
  }
  if (removed) SyncFolder();
}

bool ListPairWriter::HeldElsewhere(const fs::path& path) {
  const std::size_t before = held_.size();
  const bool free = Hold(path);
  while (held_.size() > before) {
    LetGo(held_.back());
    held_.pop_back();
  }
  return !free;
}

void ListPairWriter::Release() {
  for (const std::intptr_t hold : held_) LetGo(hold);
  held_.clear();
  ReleaseMarker();
}

void ListPairWriter::ReleaseMarker() {
  if (marker_hold_) LetGo(*marker_hold_);
  marker_hold_.reset();
}

void ListPairWriter::Discard() {
  // Cut short between the renames: the files stay as a crash would leave
  // them, for the next import to end the work by the marker's record.
  const bool broke_off = marked_;
  marked_ = false;
  for (Target* target : {&english_, &turkish_}) {
    if (target->file != nullptr) std::fclose(target->file);
    target->file = nullptr;
  }
  Release();
  if (broke_off) {
    english_.temp.clear();
    turkish_.temp.clear();
    created_folder_.clear();
    return;
  }
  for (Target* target : {&english_, &turkish_}) {
    if (!target->temp.empty() && !target->in_place) Remove(target->temp);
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
