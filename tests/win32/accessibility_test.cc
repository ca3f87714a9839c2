// What screen readers hear of the windows on the Win32 backend: each
// control's accessible name and description, asked for as a screen reader
// asks, through the window's accessible object.
#include <oleacc.h>

#include <string>

#include "app/about.h"
#include "app/main.h"
#include "gui/testing.h"
#include "platform/windows_text.h"
#include "tests/support/layout_values.h"
#include "tests/win32/program_fixture.h"

namespace vorbix::win32_test {
namespace {

using gui::testing::Modal;
using gui::testing::ModalWatch;

namespace main_values = vorbix::testing::layout::tform1;
namespace about_values = vorbix::testing::layout::tformabout;

struct Heard {
  std::string name;
  std::string description;
};

// "(none)" where the object gives no text.
std::string Take(HRESULT result, BSTR& text) {
  std::string taken = result == S_OK && text != nullptr ? vorbix::Narrow(text) : "(none)";
  SysFreeString(text);
  text = nullptr;
  return taken;
}

Heard HeardOf(const gui::Control& control) {
  IAccessible* accessible = nullptr;
  const HRESULT found =
      AccessibleObjectFromWindow(control.GetNative().window, OBJID_CLIENT, __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&accessible));
  if (FAILED(found) || accessible == nullptr) {
    return {"(no object: " + std::to_string(static_cast<unsigned long>(found)) + ")",
            "(no object)"};
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  Heard heard;
  const HRESULT named = accessible->get_accName(self, &text);
  heard.name = Take(named, text);
  const HRESULT described = accessible->get_accDescription(self, &text);
  heard.description = Take(described, text);
  accessible->Release();
  return heard;
}

using AccessibilityTest = ProgramTest;

TEST_F(AccessibilityTest, ControlsAreNamedAsTheLayoutsSay) {
  WriteSampleLists();
  Start();
  // The word box by its label; the result area by its own name, as it has
  // no label, and its description.
  EXPECT_EQ(HeardOf(*Form1->Label1).name, main_values::kLabel1Text);
  const Heard word = HeardOf(*Form1->Edit1);
  EXPECT_EQ(word.name, main_values::kLabel1Text);
  const Heard result = HeardOf(*Form1->Memo1);
  EXPECT_EQ(result.name, main_values::kMemo1AccessibleName);
  EXPECT_EQ(result.description, main_values::kMemo1AccessibleDescription);

  const ModalWatch watch([&](const Modal& modal) {
    auto& about = *static_cast<Tformabout*>(modal.form);
    EXPECT_EQ(HeardOf(*about.BitBtn1).name, about_values::kBitBtn1AccessibleName);
    EXPECT_EQ(HeardOf(*about.Image1).name, about_values::kImage1AccessibleName);
    about.BitBtn1->Click();
  });
  Form1->MenuItem4->Click();
  EXPECT_TRUE(watch.Seen());
}

// COM's identity rules: from any interface of the object, IUnknown and then
// IAccessible lead back to the same object, and so to the same name.
TEST_F(AccessibilityTest, TheNameHoldsThroughEveryInterfaceOfTheObject) {
  WriteSampleLists();
  Start();
  IAccessible* accessible = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(Window(*Form1->Memo1), OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&accessible)),
            S_OK);
  IUnknown* identity = nullptr;
  ASSERT_EQ(accessible->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&identity)),
            S_OK);
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  const IID others[] = {__uuidof(IUnknown), __uuidof(IOleWindow), __uuidof(IEnumVARIANT)};
  for (const IID& iid : others) {
    IUnknown* other = nullptr;
    if (accessible->QueryInterface(iid, reinterpret_cast<void**>(&other)) != S_OK) continue;
    IUnknown* back = nullptr;
    ASSERT_EQ(other->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&back)), S_OK);
    EXPECT_EQ(back, identity) << "one object, one IUnknown";
    IAccessible* again = nullptr;
    ASSERT_EQ(back->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&again)), S_OK);
    BSTR name = nullptr;
    EXPECT_EQ(Take(again->get_accName(self, &name), name), main_values::kMemo1AccessibleName);
    again->Release();
    back->Release();
    other->Release();
  }
  identity->Release();
  accessible->Release();
}

}  // namespace
}  // namespace vorbix::win32_test
