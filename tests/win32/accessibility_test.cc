// What screen readers hear of the windows on the Win32 backend: each
// control's accessible name and description, the About window as a dialog
// with OK its default push button, asked for as a screen reader asks,
// through the window's accessible object.
#include <oleacc.h>

#include <string>

#include "app/about.h"
#include "app/main.h"
#include "gui/testing.h"
#include "platform/windows_text.h"
#include "tests/support/gui_hooks.h"
#include "tests/support/layout_values.h"
#include "tests/win32/accessible_self.h"
#include "tests/win32/program_fixture.h"

namespace vorbix::testing::win32_test {
namespace {

namespace main_values = vorbix::testing::layout::tform1;
namespace about_values = vorbix::testing::layout::tformabout;

struct Heard {
  std::string name;
  std::string description;
  long role = -1;
  long state = -1;
};

// "(none)" where the object gives no text.
std::string Take(HRESULT result, BSTR& text) {
  std::string taken = result == S_OK && text != nullptr ? vorbix::Narrow(text) : "(none)";
  SysFreeString(text);
  text = nullptr;
  return taken;
}

// A number that the object gives (its role, its state), or -1.
long TakeNumber(HRESULT result, VARIANT& number) {
  const long taken = result == S_OK && number.vt == VT_I4 ? number.lVal : -1;
  VariantClear(&number);
  return taken;
}

Heard HeardOf(HWND window) {
  IAccessible* accessible = nullptr;
  const HRESULT found = AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&accessible));
  if (FAILED(found) || accessible == nullptr) {
    return {"(no object: " + std::to_string(static_cast<unsigned long>(found)) + ")",
            "(no object)"};
  }
  BSTR text = nullptr;
  VARIANT number;
  VariantInit(&number);
  Heard heard;
  heard.name = Take(accessible->get_accName(Self(), &text), text);
  heard.description = Take(accessible->get_accDescription(Self(), &text), text);
  heard.role = TakeNumber(accessible->get_accRole(Self(), &number), number);
  heard.state = TakeNumber(accessible->get_accState(Self(), &number), number);
  accessible->Release();
  return heard;
}

Heard HeardOf(const gui::Control& control) { return HeardOf(control.GetNative().window); }

// What Windows' own accessible object says of the window's role.
long StandardRole(HWND window) {
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&standard)))) {
    return -1;
  }
  VARIANT number;
  VariantInit(&number);
  const long role = TakeNumber(standard->get_accRole(Self(), &number), number);
  standard->Release();
  return role;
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

// The About window says it is a dialog, as Windows' own dialogs do, and OK
// its default push button; the main window stays what Windows says of it.
TEST_F(AccessibilityTest, AboutIsHeardAsADialogWithOkItsDefaultButton) {
  WriteSampleLists();
  Start();
  const Heard main = HeardOf(Window(*Form1));
  EXPECT_NE(main.role, ROLE_SYSTEM_DIALOG);
  EXPECT_EQ(main.role, StandardRole(Window(*Form1)));
  EXPECT_EQ(main.name, main_values::kCaption);

  const ModalWatch watch([&](const Modal& modal) {
    auto& about = *static_cast<Tformabout*>(modal.form);
    const Heard window = HeardOf(Window(about));
    EXPECT_EQ(window.role, ROLE_SYSTEM_DIALOG);
    EXPECT_EQ(window.name, about_values::kCaption);
    const Heard ok = HeardOf(*about.BitBtn1);
    EXPECT_EQ(ok.name, "OK");
    EXPECT_EQ(ok.role, ROLE_SYSTEM_PUSHBUTTON);
    ASSERT_NE(ok.state, -1);
    EXPECT_NE(ok.state & STATE_SYSTEM_DEFAULT, 0);
    // Behind it, the main window takes no input, as a screen reader hears.
    const Heard blocked = HeardOf(Window(*Form1));
    ASSERT_NE(blocked.state, -1);
    EXPECT_NE(blocked.state & STATE_SYSTEM_UNAVAILABLE, 0);
    about.BitBtn1->Click();
  });
  Form1->MenuItem4->Click();
  EXPECT_TRUE(watch.Seen());
}

// COM's identity rules: from any interface of the object, IUnknown and then
// IAccessible lead back to the same object, and so to the same name. The
// object offers what Windows' own object offers, no less and no more.
TEST_F(AccessibilityTest, TheNameHoldsThroughEveryInterfaceOfTheObject) {
  WriteSampleLists();
  Start();
  IAccessible* accessible = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(Window(*Form1->Memo1), OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&accessible)),
            S_OK);
  IAccessible* standard = nullptr;
  ASSERT_EQ(CreateStdAccessibleObject(Window(*Form1->Memo1), OBJID_CLIENT, __uuidof(IAccessible),
                                      reinterpret_cast<void**>(&standard)),
            S_OK);
  IUnknown* identity = nullptr;
  ASSERT_EQ(accessible->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&identity)),
            S_OK);
  const VARIANT self = Self();
  struct Case {
    const char* name;
    IID iid;
  };
  const Case cases[] = {{"IUnknown", __uuidof(IUnknown)},
                        {"IOleWindow", __uuidof(IOleWindow)},
                        {"IEnumVARIANT", __uuidof(IEnumVARIANT)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IUnknown* offered = nullptr;
    const bool standard_offers =
        standard->QueryInterface(c.iid, reinterpret_cast<void**>(&offered)) == S_OK;
    if (offered != nullptr) offered->Release();
    IUnknown* other = nullptr;
    const HRESULT asked = accessible->QueryInterface(c.iid, reinterpret_cast<void**>(&other));
    if (!standard_offers) {
      EXPECT_EQ(asked, E_NOINTERFACE) << "an interface that Windows' own object lacks";
      EXPECT_EQ(other, nullptr);
      continue;
    }
    ASSERT_EQ(asked, S_OK) << "an interface that Windows' own object offers";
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
  standard->Release();
  accessible->Release();
}

}  // namespace
}  // namespace vorbix::testing::win32_test
