#include "tools/import/dictd/base64_number.h"

#include <cstdio>
#include <limits>
#include <string>

#include "tools/import/files/import_error.h"

namespace vorbix {
namespace {

int DigitValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// A printable form of a byte for the error message: the byte may be a
// control byte or half of a UTF-8 letter.
std::string Shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte < 0x7f) return std::string("'") + c + "'";
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  return hex;
}

}  // namespace

std::uint64_t DecodeBase64Number(std::string_view digits) {
  if (digits.empty()) throw ImportError("no base-64 digits");
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c);
    if (digit < 0) throw ImportError("bad base-64 digit " + Shown(c));
    if (value > (kMax >> 6)) throw ImportError("base-64 number too large");
    value = (value << 6) | static_cast<std::uint64_t>(digit);
  }
  return value;
}

}  // namespace vorbix
