#include "dictionary/mapped_reads.h"

namespace vorbix {

// Windows refuses to cut short a file that is mapped, and ReadOnlyFile
// does not map there.
bool RunUnlessCutShort(void (*body)(void*), void* context) {
  body(context);
  return true;
}

}  // namespace vorbix
