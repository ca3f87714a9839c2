#ifndef VORBIX_TOOLS_IMPORT_LIST_PAIR_WRITER_H_
#define VORBIX_TOOLS_IMPORT_LIST_PAIR_WRITER_H_

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vorbix {

// Writes a pair of word lists, `folder`/english and `folder`/turkish, so that
// no reader ever sees half of one or a pair from two imports: both are
// written to temporary files beside their final place and only renamed into
// place once both are complete. Until Commit() the old lists are untouched,
// and a writer dropped before it removes its temporary files. Should the
// Turkish list fail to go in, the English one is undone: nothing is replaced
// that cannot be put back, and a failure to put it back is part of the
// error. Every failure throws ImportError naming the file.
class ListPairWriter {
 public:
  // The calls that give the files their mode and put them in place, each as
  // its POSIX namesake: 0, or -1 with errno set. Tests make them fail. The
  // Windows writer makes Windows' own calls and leaves these unused.
  struct FileCalls {
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(const char* from, const char* to)> link;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;
    // Copies the file `from` to `to`, which must not exist yet.
    std::function<int(const char* from, const char* to)> copy;
  };
  static FileCalls SystemCalls();

  // `replace`: whether lists already in place may be replaced.
  ListPairWriter(std::filesystem::path folder, bool replace, FileCalls calls = SystemCalls());
  ~ListPairWriter();
  ListPairWriter(const ListPairWriter&) = delete;
  ListPairWriter& operator=(const ListPairWriter&) = delete;

  // Throws when a list is in place and may not be replaced. Touches nothing;
  // Commit() checks again, and never replaces one then either.
  void CheckTargets() const;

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

  // The steps, the same on every system (list_pair_writer.cc).
  void Put(Target& target, std::string_view line);
  void MoveIntoPlace();
  void LinkIntoPlace();
  // After the Turkish list failed to go in with `message`: puts the old
  // English list back from `backup`, or takes the new one away when there
  // was none, and throws `message`, to which it adds whatever of that
  // failed.
  [[noreturn]] void UndoEnglish(const std::filesystem::path& backup, std::string message);
  void Discard();

  // The system's own calls (list_pair_writer_posix.cc and _windows.cc). Those
  // that return a string return "" on success, else the system's reason.
  void OpenTemp(Target& target);
  // Flushes the temporary file to the disk and closes it.
  void Complete(Target& target);
  // The old English list under another name (a hard link, or else a copy),
  // or an empty path when there is none. Throws, having replaced nothing,
  // when it cannot be kept.
  std::filesystem::path KeepOldEnglish();
  // Moves the temporary file into place unless a file is there already.
  void PlaceWithoutReplacing(const Target& target);
  std::string Replace(const std::filesystem::path& from, const std::filesystem::path& to);
  std::string Remove(const std::filesystem::path& path);
  // Why the last write to a temporary file failed.
  static std::string WriteError();

  std::filesystem::path folder_;
  bool replace_;
  FileCalls calls_;
  // The outermost folder that Open() made, if any.
  std::filesystem::path created_folder_;
  Target english_;
  Target turkish_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LIST_PAIR_WRITER_H_
