#include "tests/support/project_version.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "tests/support/file_contents.h"

// The version is read with plain string scans: std::regex would cost every
// build seconds of compiling for a line this simple.
namespace vorbix::testing {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordByte(char c) {
  return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Moves `at` past the spaces there; whether there was one.
bool SkipSpaces(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at > start;
}

// Moves `at` past `word` when `text` has it there.
bool Take(std::string_view text, std::size_t& at, std::string_view word) {
  if (text.substr(at, word.size()) != word) return false;
  at += word.size();
  return true;
}

// The version of a "project(vorbix VERSION <digits and dots>" at `at`.
std::string VersionOfProjectAt(std::string_view text, std::size_t at) {
  if (at > 0 && IsWordByte(text[at - 1])) return {};
  if (!Take(text, at, "project(")) return {};
  SkipSpaces(text, at);
  if (!Take(text, at, "vorbix") || !SkipSpaces(text, at)) return {};
  if (!Take(text, at, "VERSION") || !SkipSpaces(text, at)) return {};
  const std::size_t start = at;
  while (at < text.size() && (IsDigit(text[at]) || text[at] == '.')) ++at;
  if (at == start || at == text.size() || !(IsSpace(text[at]) || text[at] == ')')) return {};
  return std::string(text.substr(start, at - start));
}

}  // namespace

std::string VersionInCMakeLists() {
  const std::string text = ReadFile(VORBIX_CMAKE_LISTS);
  for (std::size_t at = text.find("project("); at != std::string::npos;
       at = text.find("project(", at + 1)) {
    std::string version = VersionOfProjectAt(text, at);
    if (!version.empty()) return version;
  }
  return {};
}

bool IsReleaseNumber(std::string_view version) {
  int numbers = 0;
  std::size_t at = 0;
  while (true) {
    const std::size_t start = at;
    while (at < version.size() && IsDigit(version[at])) ++at;
    if (at == start) return false;
    ++numbers;
    if (at == version.size()) return numbers == 3;
    if (version[at] != '.') return false;
    ++at;
  }
}

std::string InFourNumbers(std::string version) {
  while (std::count(version.begin(), version.end(), '.') < 3) version += ".0";
  return version;
}

}  // namespace vorbix::testing
