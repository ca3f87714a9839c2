#ifndef VORBIX_TOOLS_IMPORT_DICTD_BASE64_NUMBER_H_
#define VORBIX_TOOLS_IMPORT_DICTD_BASE64_NUMBER_H_

#include <cstdint>
#include <string_view>

namespace vorbix {

// Decodes a dictd number: big-endian digits A-Z a-z 0-9 + / worth 0 to 63,
// any count of them, no padding ("A" = 0, "BA" = 64). Throws ImportError
// (without a file name) for no digits, a byte that is not a digit, or a value
// beyond 64 bits.
std::uint64_t DecodeBase64Number(std::string_view digits);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_DICTD_BASE64_NUMBER_H_
