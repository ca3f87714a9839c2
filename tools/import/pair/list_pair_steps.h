#ifndef VORBIX_TOOLS_IMPORT_PAIR_LIST_PAIR_STEPS_H_
#define VORBIX_TOOLS_IMPORT_PAIR_LIST_PAIR_STEPS_H_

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

}  // namespace vorbix::list_pair

#endif  // VORBIX_TOOLS_IMPORT_PAIR_LIST_PAIR_STEPS_H_
