#include "tools/console_input.h"

#include <iostream>
#include <streambuf>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "platform/windows_text.h"
#endif

namespace vorbix {

#ifdef _WIN32
namespace {

// What ReadConsoleW gives, as UTF-8. A surrogate pair that a read cuts in
// two is kept whole for the next.
class ConsoleBuffer final : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}

 protected:
  int_type underflow() override {
    while (gptr() == egptr()) {
      if (ended_) return traits_type::eof();
      wchar_t wide[1024];
      DWORD read = 0;
      if (!::ReadConsoleW(console_, wide, 1024, &read, nullptr) || read == 0) {
        ended_ = true;
        break;
      }
      std::wstring text = pending_ + std::wstring(wide, read);
      pending_.clear();
      if (IS_HIGH_SURROGATE(text.back())) {
        pending_ = text.back();
        text.pop_back();
      }
      // Ctrl-Z at the start of a line ends the input, as at a console.
      const std::size_t end = text.find(L'\x1A');
      if (end != std::wstring::npos && (end == 0 || text[end - 1] == L'\n')) {
        text.resize(end);
        ended_ = true;
      }
      bytes_ = Narrow(text);
      setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
  }

 private:
  HANDLE console_;
  std::wstring pending_;
  std::string bytes_;
  bool ended_ = false;
};

}  // namespace

StandardInput::StandardInput() : stream_(&std::cin) {
  HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (input != nullptr && input != INVALID_HANDLE_VALUE && ::GetConsoleMode(input, &mode)) {
    console_ = std::make_unique<ConsoleBuffer>(input);
    own_stream_ = std::make_unique<std::istream>(console_.get());
    stream_ = own_stream_.get();
  }
}

#else

StandardInput::StandardInput() : stream_(&std::cin) {}

#endif

StandardInput::~StandardInput() = default;

}  // namespace vorbix
