#ifndef VORBIX_TESTS_WIN32_ACCESSIBLE_SELF_H_
#define VORBIX_TESTS_WIN32_ACCESSIBLE_SELF_H_

#include <oleacc.h>

namespace vorbix::testing::win32_test {

// The child identifier that asks an accessible object about itself.
inline VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

}  // namespace vorbix::testing::win32_test

#endif  // VORBIX_TESTS_WIN32_ACCESSIBLE_SELF_H_
