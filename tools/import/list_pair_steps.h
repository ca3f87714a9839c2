#ifndef VORBIX_TOOLS_IMPORT_LIST_PAIR_STEPS_H_
#define VORBIX_TOOLS_IMPORT_LIST_PAIR_STEPS_H_

#include <filesystem>
#include <string>
#include <string_view>

// What the list pair writer's system calls share on every system: how they
// report a failure, and how they look for a file.
namespace vorbix::list_pair {

// Throws ImportError: `path`: `what`: `reason`.
[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view what,
                       std::string_view reason);
[[noreturn]] void FailExists(const std::filesystem::path& path);
// Whether anything is at `path`, a broken link included.
bool Exists(const std::filesystem::path& path);
// A name in `folder` that nothing has yet: ".<name>.XXXXXX". Another program
// may take it before it is used, so whatever makes the file there must not
// replace one.
std::filesystem::path FreeName(const std::filesystem::path& folder, std::string_view name);

}  // namespace vorbix::list_pair

#endif  // VORBIX_TOOLS_IMPORT_LIST_PAIR_STEPS_H_
