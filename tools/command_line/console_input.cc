/*
 * Chooses the source of standard input once, in the constructor: a Windows console gets a stream
 * of its own over a ConsoleText, and without one Stream() falls back to std::cin.
 */
#include "tools/command_line/console_input.h"

#include <algorithm>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vorbix {

#ifdef _WIN32

StandardInput::StandardInput() {
  HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  // GetConsoleMode fails for a file or a pipe, which makes it the test for a console.
  if (input == nullptr || input == INVALID_HANDLE_VALUE || !::GetConsoleMode(input, &mode)) return;
  console_ = std::make_unique<ConsoleText>(
      [input](std::span<char16_t> units) -> std::optional<std::size_t> {
        wchar_t wide[1024];
        const DWORD capacity = static_cast<DWORD>(std::min<std::size_t>(units.size(), 1024));
        DWORD read = 0;
        if (!::ReadConsoleW(input, wide, capacity, &read, nullptr)) return std::nullopt;
        std::copy(wide, wide + read, units.begin());
        return read;
      });
  // The stream does not own its buffer: console_ is declared first and so destroyed last.
  console_stream_ = std::make_unique<std::istream>(console_.get());
}

#else

StandardInput::StandardInput() = default;

#endif

StandardInput::~StandardInput() = default;

std::istream& StandardInput::Stream() { return console_stream_ ? *console_stream_ : std::cin; }

}  // namespace vorbix
