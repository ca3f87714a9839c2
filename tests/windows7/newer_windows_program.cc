// A program that Windows 7 cannot start, for the check that the shipped
// programs can (scripts/check-windows7.sh). Built with
// VORBIX_IMPORTS_GET_DPI_FOR_WINDOW it imports Windows 10's GetDpiForWindow
// by name; with VORBIX_IMPORTS_SHCORE it needs Windows 8.1's shcore.dll;
// built plainly, only its PE header (a linker option) can ask for more.
#include <windows.h>
#ifdef VORBIX_IMPORTS_SHCORE
#include <shellscalingapi.h>
#endif

int main() {
  HWND desktop = GetDesktopWindow();
#if defined(VORBIX_IMPORTS_GET_DPI_FOR_WINDOW)
  return GetDpiForWindow(desktop) > 0 ? 0 : 1;
#elif defined(VORBIX_IMPORTS_SHCORE)
  UINT dpi_x = 0;
  UINT dpi_y = 0;
  return SUCCEEDED(GetDpiForMonitor(MonitorFromWindow(desktop, MONITOR_DEFAULTTOPRIMARY),
                                    MDT_EFFECTIVE_DPI, &dpi_x, &dpi_y))
             ? 0
             : 1;
#else
  return desktop != nullptr ? 0 : 1;
#endif
}
