#include "tools/import/import_command.h"

#include <exception>
#include <filesystem>
#include <ostream>

#include "tools/import/import_error.h"
#include "tools/import/progress_display.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;

std::string FromFolder(const fs::path& folder, const std::string& path) {
  if (path.empty() || folder.empty()) return path;
  return (folder / path).string();
}

}  // namespace

ImportRequest MakeImportRequest(const ImportArguments& args) {
  fs::path folder;
  for (const std::string& dir : args.directories) folder /= dir;
  ImportRequest request;
  request.index_path = FromFolder(folder, args.index);
  request.dict_path = FromFolder(folder, args.dict);
  request.output_folder = folder.empty() ? fs::path(".") : folder;
  request.replace = args.force;
  return request;
}

int RunImportCommand(const ImportArguments& args, std::ostream& out, std::ostream& err,
                     bool show_progress) {
  ImportRequest request = MakeImportRequest(args);
  ProgressDisplay display(err, show_progress);
  request.progress = [&display](ImportStage stage, std::uint64_t done, std::uint64_t total) {
    display.Update(stage, done, total);
  };
  ImportSummary summary;
  try {
    summary = ImportDictionary(request);
  } catch (const ImportError& e) {
    display.Clear();
    err << "vorbix-import: " << e.what() << '\n';
    return kImportFailed;
  } catch (const std::exception& e) {
    display.Clear();
    err << "vorbix-import: " << request.index_path << ": " << e.what() << '\n';
    return kImportFailed;
  }
  display.Clear();
  const fs::path share = request.output_folder / "share";
  out << "Entries read:     " << summary.entries_read << " (and " << summary.metadata_entries
      << " metadata entries, left out)\n"
      << "Lines written:    " << summary.lines_written << " to " << (share / "english").string()
      << " and " << (share / "turkish").string() << '\n'
      << "Headwords merged: " << summary.headwords_merged
      << " (listed more than once, each now one line)\n"
      << "Heads restored:   " << summary.heads_restored
      << " (printed with punctuation the index leaves out, each a line too)\n"
      << "Alternatives:     " << summary.alternatives_split
      << " (named in heads that list several, each a line or on its headword's)\n"
      << std::flush;
  // The lists are in place whatever becomes of the summary.
  return kImportDone;
}

}  // namespace vorbix
