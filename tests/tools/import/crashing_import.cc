// vorbix-import as it is, but for the file calls of its list pair writer:
// the Nth file-system step ends the process at once, as a crash or a power
// cut would. Each link, copy, rename, unlink, flush to the disk (of a file
// or a folder) is a step, and so is the first write to each file, which is
// cut off halfway (the middle of a list, or of the import's marker); so is a
// copy. Before it ends, the process names the step on standard error.
//
//   crashing_import N [--no-links] VORBIX-IMPORT-ARGUMENTS...
//
// --no-links: hard links fail, as on a file system without them, so that the
// old lists are kept as copies. When the import ends before step N, the
// process exits as vorbix-import does.

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tests/tools/import/crashing_import.h"
#include "tools/command_line/program_arguments.h"
#include "tools/command_line/standard_streams.h"
#include "tools/import/files/utf8_path.h"
#include "tools/import/import_command.h"
#include "tools/import/pair/list_pair_writer.h"

namespace vorbix {
namespace {

namespace fs = std::filesystem;
using PathCall = ListPairWriter::FileCalls::PathCall;

int crash_at = 0;
int steps = 0;

[[noreturn]] void Die() {
#ifdef _WIN32
  ::TerminateProcess(::GetCurrentProcess(), test::kCrashedStatus);
#else
  std::raise(SIGKILL);
#endif
  std::abort();
}

// Whether this step is the one to end the process at; tells which it is.
bool IsCrashStep(std::string_view what, const std::string& where) {
  if (++steps != crash_at) return false;
  std::cerr << test::kCrashedAt << steps << ": " << what << ' ' << where << std::endl;
  return true;
}

std::string NameOf(const fs::path& path) { return PathText(path.filename()); }

// The files the writer writes and flushes, in its order: the lists'
// temporary files, then its marker. Each is flushed last before it is
// closed, after which the C library may give its FILE to the next.
constexpr std::string_view kFileNames[] = {"the English list", "the Turkish list", "the marker"};
std::vector<std::FILE*> open_files;
std::size_t files_written = 0;
std::size_t files_synced = 0;

std::string NameOf(std::size_t order) {
  return std::string(order < std::size(kFileNames) ? kFileNames[order] : "a file");
}

PathCall Step(std::string_view what, PathCall call) {
  return [what, call = std::move(call)](const fs::path& from, const fs::path& to) {
    if (IsCrashStep(what, NameOf(from) + " to " + NameOf(to))) Die();
    return call(from, to);
  };
}

}  // namespace
}  // namespace vorbix

int main(int argc, char** argv) {
  using namespace vorbix;
  std::ios::sync_with_stdio(false);
  const StandardStreams streams;
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  const std::string_view step = arguments.empty() ? std::string_view() : arguments[0];
  const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), crash_at);
  if (arguments.empty() || error != std::errc() || end != step.data() + step.size()) {
    std::cerr << "usage: crashing_import N [--no-links] VORBIX-IMPORT-ARGUMENTS...\n";
    return 2;
  }
  std::vector<std::string_view> args(arguments.begin() + 1, arguments.end());
  const bool no_links = !args.empty() && args.front() == "--no-links";
  if (no_links) args.erase(args.begin());

  ListPairWriter::FileCalls calls = ListPairWriter::SystemCalls();
  if (no_links) {
    calls.link = [](const fs::path&, const fs::path&) {
#ifdef _WIN32
      ::SetLastError(ERROR_INVALID_FUNCTION);
#else
      errno = EPERM;
#endif
      return false;
    };
  } else {
    calls.link = Step("link", calls.link);
  }
  // A copy cut short holds the first half of the file.
  calls.copy = [copy = calls.copy](const fs::path& from, const fs::path& to) {
    if (IsCrashStep("copy (cut off halfway)", NameOf(from) + " to " + NameOf(to))) {
      std::ifstream in(from, std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), {}};
      std::ofstream(to, std::ios::binary)
          .write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
      Die();
    }
    return copy(from, to);
  };
  calls.rename = Step("rename", calls.rename);
  calls.move = Step("move", calls.move);
  calls.unlink = [unlink = calls.unlink](const fs::path& path) {
    if (IsCrashStep("unlink", NameOf(path))) Die();
    return unlink(path);
  };
  calls.write = [write = calls.write](std::FILE* file, std::string_view bytes) {
    const bool first = std::find(open_files.begin(), open_files.end(), file) == open_files.end();
    if (first) open_files.push_back(file);
    if (first && IsCrashStep("write (cut off halfway)", NameOf(files_written++))) {
      write(file, bytes.substr(0, bytes.size() / 2));
      std::fflush(file);
      Die();
    }
    return write(file, bytes);
  };
  calls.sync = [sync = calls.sync](std::FILE* file) {
    std::erase(open_files, file);
    if (IsCrashStep("sync", NameOf(files_synced++))) Die();
    return sync(file);
  };
  calls.sync_folder = [sync_folder = calls.sync_folder](const fs::path& folder) {
    if (IsCrashStep("sync folder", NameOf(folder))) Die();
    return sync_folder(folder);
  };
  return ImportMain(args, std::cout, std::cerr, false, calls);
}
