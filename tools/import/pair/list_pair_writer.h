#ifndef VORBIX_TOOLS_IMPORT_PAIR_LIST_PAIR_WRITER_H_
#define VORBIX_TOOLS_IMPORT_PAIR_LIST_PAIR_WRITER_H_

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

// Writes a pair of word lists, `folder`/english and `folder`/turkish, so that
// no reader ever sees half of one or a pair from two imports: both are
// written to temporary files beside their final place and only renamed into
// place once both are complete and on the disk. Until Commit() the old lists
// are untouched, and a writer dropped before it removes its temporary files.
// Every failure throws ImportError naming the file.
//
// Readers (the program, vorbix-lookup) open the English list and, holding it
// locked, the Turkish one. The writer holds its temporary files from the
// moment it makes them, the new English list among them, so that no reader
// opens that before the Turkish list is in too, and a later import sees that
// they are in use. On POSIX systems it also holds the old lists from before
// the first rename: a reader that opens the lists meanwhile is refused
// ("Access denied") and the next lookup finds the new pair, and a reader that
// holds an old list makes the writer fail before anything is replaced. On
// Windows, where a file held open cannot be replaced, the writer only looks
// at the old lists: readers share nothing there, so a reader that takes an
// old list after the look makes the rename fail, and the English one is
// undone.
//
// From before its first rename to after its last the writer marks the folder
// (import_marker.h) with a record of its files' names, written and on the
// disk before anything is replaced. A crash or a power cut between the
// renames leaves the marker held by no one, which readers refuse, and the
// next import ends the work by the record: the Turkish list goes in after the
// English one, or an English list taken out again makes way for the old one.
// Without a marker the lists in place are whole, and the temporary files and
// backups that no running import holds are mere leftovers to remove.
//
// With --force the old lists are first kept under other names
// (.english.old.X and .turkish.old.X, flushed to the disk when they are
// copies), from which the old English list is put back should the Turkish
// one fail to go in.
class ListPairWriter {
 public:
  // The calls that give the files their mode, write them and move them
  // about: the seam where tests make single calls fail, or end the process.
  // Each returns whether it succeeded, leaving the system's reason where the
  // system keeps it: errno, or Windows' last error.
  struct FileCalls {
    using PathCall =
        std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)>;
    // POSIX only: fchmod().
    std::function<bool(int fd, mode_t mode)> fchmod;
    // A hard link `to`, which must not exist yet.
    PathCall link;
    // Copies the file `from` to `to`, which must not exist yet, and flushes
    // the copy to the disk.
    PathCall copy;
    // Moves `from` to `to`, replacing a file there.
    PathCall rename;
    // Moves `from` to `to` unless a file is there.
    PathCall move;
    std::function<bool(const std::filesystem::path& path)> unlink;
    // Appends `bytes` to `file`: a list's line or its end, or the marker's
    // record.
    std::function<bool(std::FILE* file, std::string_view bytes)> write;
    // Writes out what `file` buffers and flushes it to the disk.
    std::function<bool(std::FILE* file)> sync;
    // Flushes the names in `folder` to the disk (nothing to do on Windows,
    // whose moves write through).
    std::function<bool(const std::filesystem::path& folder)> sync_folder;
  };
  static FileCalls SystemCalls();

  // The points between the steps of a replacement, where a test looks at
  // what a reader would find.
  enum class Step { kLocked, kOldListsKept, kEnglishInPlace, kTurkishInPlace };
  using StepHook = std::function<void(Step)>;
  // Told what the writer did about an import that broke off: each file it
  // removed or moved, as a line of text.
  using Notice = std::function<void(const std::string& text)>;

  // `replace`: whether lists already in place may be replaced.
  ListPairWriter(std::filesystem::path folder, bool replace, FileCalls calls = SystemCalls());
  ~ListPairWriter();
  ListPairWriter(const ListPairWriter&) = delete;
  ListPairWriter& operator=(const ListPairWriter&) = delete;

  void OnStep(StepHook hook) { hook_ = std::move(hook); }
  void OnNotice(Notice notice) { notice_ = std::move(notice); }

  // Ends the work of an import that broke off and removes what it left (see
  // above), then throws when a list is in place and may not be replaced.
  // Commit() checks again, and never replaces one then either.
  void CheckTargets();

  // Creates the folder when it is missing, and both temporary files.
  void Open();
  // Appends one line to each list. The lines must hold no line end.
  void Add(std::string_view english, std::string_view turkish);
  // Completes both files and moves them into place.
  void Commit();

 private:
  struct Target {
    std::filesystem::path path;
    std::filesystem::path temp;  // empty while there is no temporary file
    std::FILE* file = nullptr;
    bool in_place = false;  // moved from `temp` to `path`
  };
  // The old lists under other names; empty paths when there were none.
  struct Backups {
    std::filesystem::path english;
    std::filesystem::path turkish;
  };
  // What the marker records: the names of an import's files in the folder.
  struct Record {
    std::filesystem::path english_temp;
    std::filesystem::path turkish_temp;
    std::filesystem::path english_backup;  // empty when there was none
  };
  // How far the renames of an import that broke off came.
  enum class BrokenAt { kBeforeEnglish, kBetweenRenames, kAfterTurkish };

  // The steps, the same on every system (list_pair_writer.cc).
  void Put(Target& target, std::string_view line);
  void Complete(Target& target);
  void MoveIntoPlace();
  void PlaceNew();
  Backups KeepOldLists();
  // Keeps the list at `path` also as `backup` (a name no file has yet): a
  // hard link, or else a copy. False when there is no list. Throws, having
  // replaced nothing and removed no file it did not make, when it cannot be
  // kept.
  bool KeepOld(const std::filesystem::path& path, const std::filesystem::path& backup);
  // After the Turkish list failed to go in with `message`: takes the new
  // English list out again and puts the old one back from `backups`, and
  // throws `message`, to which it adds whatever of that failed.
  [[noreturn]] void UndoEnglish(const Backups& backups, std::string message);
  void RemoveBackups(const Backups& backups);
  std::filesystem::path MarkerPath() const;
  void Mark(const Backups& backups);
  void Unmark();
  void MendBrokenImport();
  std::optional<Record> ReadRecord(const std::filesystem::path& marker) const;
  BrokenAt WhereBroken(const Record& record) const;
  void MendMarked(const Record& record);
  void RemoveLeftovers();
  bool HeldElsewhere(const std::filesystem::path& path);
  void Reached(Step step) const;
  void Tell(const std::string& text) const;
  std::string Replace(const std::filesystem::path& from, const std::filesystem::path& to);
  std::string Remove(const std::filesystem::path& path);
  // Makes the renames in the folder survive a power cut. Where a folder
  // cannot be synced the renames stand all the same, only less surely after
  // a power cut: that is no reason to stop halfway.
  void SyncFolder();
  void Discard();

  // The system's own calls (list_pair_writer_posix.cc and _windows.cc).
  // Makes the temporary file, held until Release().
  void OpenTemp(Target& target);
  // Makes the marker, held until ReleaseMarker(); throws when it is there.
  std::FILE* CreateMarker(const std::filesystem::path& path);
  // Takes the readers' lock on `path`, kept until Release() (on Windows only
  // looked at); false when another program holds it, true when there is no
  // file. Throws when it cannot be asked.
  bool Hold(const std::filesystem::path& path);
  void Release();
  void ReleaseMarker();
  static void LetGo(std::intptr_t hold);
  // The reason the last call that failed left, and whether it was that the
  // file exists.
  static std::string LastError();
  static bool LastErrorIsExists();

  std::filesystem::path folder_;
  bool replace_;
  FileCalls calls_;
  StepHook hook_;
  Notice notice_;
  // The outermost folder that Open() made, if any.
  std::filesystem::path created_folder_;
  Target english_;
  Target turkish_;
  // The locks that Hold() and OpenTemp() took: descriptors, or handles on
  // Windows.
  std::vector<std::intptr_t> held_;
  // The lock on the marker, while there is one.
  std::optional<std::intptr_t> marker_hold_;
  // Between Mark() and Unmark(): the renames are under way, and a writer
  // that breaks off leaves its files to the next import, as a crash would.
  bool marked_ = false;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_PAIR_LIST_PAIR_WRITER_H_
