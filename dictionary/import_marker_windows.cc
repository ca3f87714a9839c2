#include <windows.h>

#include <optional>
#include <string>

#include "dictionary/import_marker.h"
#include "dictionary/native_path.h"
#include "platform/windows_text.h"

namespace vorbix {

ImportState ImportStateAt(const std::string& marker_path) {
  const std::string native = NativePath(marker_path);
  const std::optional<std::wstring> wide = WidenExact(native);
  if (!wide || ::GetFileAttributesW(wide->c_str()) == INVALID_FILE_ATTRIBUTES) {
    return ImportState::kNone;
  }
  // The import keeps a handle open on its marker: an open that shares
  // nothing fails while it runs, and while it removes the marker (access is
  // denied to a file about to go).
  const HANDLE handle = ::CreateFileW(wide->c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    switch (::GetLastError()) {
      case ERROR_SHARING_VIOLATION:
      case ERROR_LOCK_VIOLATION:
      case ERROR_ACCESS_DENIED:
        return ImportState::kRunning;
      case ERROR_FILE_NOT_FOUND:
        return ImportState::kNone;
      default:
        return ImportState::kBrokeOff;
    }
  }
  ::CloseHandle(handle);
  return ImportState::kBrokeOff;
}

bool StillInPlace(std::string_view) { return true; }

}  // namespace vorbix
