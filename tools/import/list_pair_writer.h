#ifndef VORBIX_TOOLS_IMPORT_LIST_PAIR_WRITER_H_
#define VORBIX_TOOLS_IMPORT_LIST_PAIR_WRITER_H_

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace vorbix {

// Writes a pair of word lists, `folder`/english and `folder`/turkish, so that
// no reader ever sees half of one or a pair from two imports: both are
// written to temporary files beside their final place and only renamed into
// place once both are complete. Until Commit() the old lists are untouched,
// and a writer dropped before it removes its temporary files. Every failure
// throws ImportError naming the file.
class ListPairWriter {
 public:
  // `replace`: whether lists already in place may be replaced.
  ListPairWriter(std::filesystem::path folder, bool replace);
  ~ListPairWriter();
  ListPairWriter(const ListPairWriter&) = delete;
  ListPairWriter& operator=(const ListPairWriter&) = delete;

  const std::filesystem::path& EnglishPath() const { return english_.path; }
  const std::filesystem::path& TurkishPath() const { return turkish_.path; }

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
    std::string temp;  // empty while there is no temporary file
    std::FILE* file = nullptr;
  };

  void OpenTemp(Target& target);
  void Put(Target& target, std::string_view line);
  void Complete(Target& target);
  void MoveIntoPlace();
  void LinkIntoPlace();
  void Discard();

  std::filesystem::path folder_;
  bool replace_;
  // The outermost folder that Open() made, if any.
  std::filesystem::path created_folder_;
  Target english_;
  Target turkish_;
};

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_LIST_PAIR_WRITER_H_
