#ifndef VORBIX_TOOLS_IMPORT_LIST_PAIR_WRITER_H_
#define VORBIX_TOOLS_IMPORT_LIST_PAIR_WRITER_H_

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorbix {

// Writes a pair of word lists, `folder`/english and `folder`/turkish, so that
// no reader ever sees half of one or a pair from two imports: both are
// written to temporary files beside their final place and only renamed into
// place once both are complete. Until Commit() the old lists are untouched,
// and a writer dropped before it removes its temporary files. Every failure
// throws ImportError naming the file.
//
// Readers (the program, vorbix-lookup) open the English list and, holding it
// locked, the Turkish one. The writer holds the same lock on the English list
// from before the first rename to after the last, on the old list and on the
// new one alike: a reader that opens the lists meanwhile is refused ("Access
// denied") and the next lookup finds the new pair, and a reader that holds
// an old list makes the writer fail before anything is replaced. So a
// reader opens both old lists or both new ones, never one of each. On
// Windows, where a file held open cannot be replaced, the writer holds only
// the new English list and looks at the old ones without keeping them:
// readers share nothing there, so a reader that takes an old list after the
// look makes its rename fail, and the English one is undone.
//
// With --force the old lists are first kept under other names
// (.english.old.X and .turkish.old.X), from which an English list already
// moved is put back should the Turkish one fail to go in; if that fails too,
// the new English list is taken away as well, so that no reader pairs it
// with the old Turkish one, and the error says where the old lists are. An
// import cut short between the renames (a crash, a power cut) leaves these
// names behind, and the next import puts the old pair back from them.
class ListPairWriter {
 public:
  // The calls that give the files their mode and move them about, the seam
  // where tests make single calls fail. Each returns whether it succeeded,
  // leaving the system's reason where the system keeps it: errno, or
  // Windows' last error.
  struct FileCalls {
    using PathCall =
        std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)>;
    // POSIX only: fchmod().
    std::function<bool(int fd, mode_t mode)> fchmod;
    // A hard link `to`, which must not exist yet.
    PathCall link;
    // Copies the file `from` to `to`, which must not exist yet.
    PathCall copy;
    // Moves `from` to `to`, replacing a file there.
    PathCall rename;
    // Windows only: moves `from` to `to` unless a file is there.
    PathCall move;
    std::function<bool(const std::filesystem::path& path)> unlink;
  };
  static FileCalls SystemCalls();

  // The points between the steps of a replacement, where a test looks at
  // what a reader would find.
  enum class Step { kLocked, kOldListsKept, kEnglishInPlace, kTurkishInPlace };
  using StepHook = std::function<void(Step)>;

  // `replace`: whether lists already in place may be replaced.
  ListPairWriter(std::filesystem::path folder, bool replace, FileCalls calls = SystemCalls());
  ~ListPairWriter();
  ListPairWriter(const ListPairWriter&) = delete;
  ListPairWriter& operator=(const ListPairWriter&) = delete;

  void OnStep(StepHook hook) { hook_ = std::move(hook); }

  // Puts back the old pair that an import cut short between its renames left
  // behind (or throws, naming what it left, when it cannot tell), then
  // throws when a list is in place and may not be replaced. Commit() checks
  // again, and never replaces one then either.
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
  };
  // The old lists under other names; empty paths when there were none.
  struct Backups {
    std::filesystem::path english;
    std::filesystem::path turkish;
  };

  // The steps, the same on every system (list_pair_writer.cc).
  void Put(Target& target, std::string_view line);
  void MoveIntoPlace();
  void LinkIntoPlace();
  // After the Turkish list failed to go in with `message`: puts the old
  // English list back from `backups`, or takes the new one away when there
  // was none or it cannot be put back, and throws `message`, to which it
  // adds whatever of that failed.
  [[noreturn]] void UndoEnglish(const Backups& backups, std::string message);
  void RemoveBackups(const Backups& backups);
  void MendBrokenImport();
  void Reached(Step step) const;
  void Discard();

  // The system's own calls (list_pair_writer_posix.cc and _windows.cc). Those
  // that return a string return "" on success, else the system's reason.
  void OpenTemp(Target& target);
  // Flushes the temporary file to the disk and closes it.
  void Complete(Target& target);
  // Takes the readers' lock on `path`, kept until Release(); false when
  // another program holds it, or when there is no file. Throws when it
  // cannot be asked.
  bool Hold(const std::filesystem::path& path);
  // Holds the new English list from before it goes in, so that no reader
  // opens it before the Turkish list is in too.
  void HoldNewEnglish();
  void Release();
  // Keeps the list at `path` also as `backup` (a name no file has yet): a
  // hard link, or else a copy, which is held as Hold() does. False when there
  // is no list. Throws, having replaced nothing and removed no file it did
  // not make, when it cannot be kept.
  bool KeepOld(const std::filesystem::path& path, const std::filesystem::path& backup);
  // Moves the temporary file into place unless a file is there already.
  void PlaceWithoutReplacing(const Target& target);
  std::string Replace(const std::filesystem::path& from, const std::filesystem::path& to);
  std::string Remove(const std::filesystem::path& path);
  // Makes the renames in the folder survive a power cut.
  void SyncFolder();
  // Why the last write to a temporary file failed.
  static std::string WriteError();

  std::filesystem::path folder_;
  bool replace_;
  FileCalls calls_;
  StepHook hook_;
  // The outermost folder that Open() made, if any.
  std::filesystem::path created_folder_;
  Target english_;
  Target turkish_;
  // The locks that Hold() took: descriptors, or handles on Windows.
  std::vector<std::intptr_t> held_;
  // Where the new English list that HoldNewEnglish() holds is now: on
  // Windows a file held open cannot be replaced, so it steps aside first.
  std::filesystem::path held_english_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LIST_PAIR_WRITER_H_
