// What screen readers hear of a window. Windows' own accessible object of a
// control names it by its window text, or an edit by the label before it; a
// result area has neither, so the layout's name and description are handed
// out in place of the standard ones. A form's window is a window of our own
// class, which Windows' object calls a plain client area: the program's
// dialogs say they are dialogs, as Windows' own dialogs do. Everything else is
// the standard object's.
//
// COM's identity rules hold: every interface that the object hands out is
// its own (IAccessible, IOleWindow, IEnumVARIANT, each passing its calls on
// to the standard object), so whichever a screen reader asks for, asked
// back for IUnknown or IAccessible it reaches this object and its names.
#include <oleacc.h>

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "gui/win32/native.h"

namespace vorbix::gui::win32 {
namespace {

// __uuidof, not IID_IAccessible: oleacc.dll exports that name, and a
// static link without the import declaration binds it to the import thunk's
// code bytes instead of the interface's number.

struct Heard {
  std::wstring name;
  std::wstring description;
  LONG role;
  LONG added_states;
};

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT Give(const std::wstring& text, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT GiveNumber(LONG number, VARIANT* out) {
  if (out == nullptr) return E_POINTER;
  VariantInit(out);
  out->vt = VT_I4;
  out->lVal = number;
  return S_OK;
}

// The standard accessible object of a window, with what it was given in
// place of the standard answers. Screen readers may keep it after the window
// is gone, so it holds its own copy of everything.
class NamedAccessible final : public IAccessible, public IOleWindow, public IEnumVARIANT {
 public:
  NamedAccessible(IAccessible* standard, Heard text) : standard_(standard), text_(std::move(text)) {
    // What the standard object offers besides IAccessible, to pass on.
    standard_->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&window_));
    standard_->QueryInterface(__uuidof(IEnumVARIANT), reinterpret_cast<void**>(&children_));
  }
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
    } else if (iid == __uuidof(IOleWindow) && window_ != nullptr) {
      *out = static_cast<IOleWindow*>(this);
    } else if (iid == __uuidof(IEnumVARIANT) && children_ != nullptr) {
      *out = static_cast<IEnumVARIANT*>(this);
    } else {
      // Anything else the standard object may have would answer for
      // another identity: none of it.
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IOleWindow
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override { return window_->GetWindow(window); }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override {
    return window_->ContextSensitiveHelp(enter);
  }

  // IEnumVARIANT: the children, as the standard object counts them. A clone
  // is an enumerator of its own, the standard object's.
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override {
    return children_->Next(count, items, fetched);
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override { return children_->Skip(count); }
  HRESULT STDMETHODCALLTYPE Reset() override { return children_->Reset(); }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override { return children_->Clone(copy); }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument_error) override {
    return standard_->Invoke(id, iid, locale, flags, params, result, exception, argument_error);
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (IsSelf(child) && !text_.name.empty()) return Give(text_.name, name);
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (IsSelf(child) && !text_.description.empty()) return Give(text_.description, description);
    return standard_->get_accDescription(child, description);
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
    return standard_->get_accChild(child, dispatch);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (IsSelf(child) && text_.role != 0) return GiveNumber(text_.role, role);
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT result = standard_->get_accState(child, state);
    if (IsSelf(child) && text_.added_states != 0) {
      if (FAILED(result) || state->vt != VT_I4) return GiveNumber(text_.added_states, state);
      state->lVal |= text_.added_states;
    }
    return result;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  ~NamedAccessible() {
    if (window_ != nullptr) window_->Release();
    if (children_ != nullptr) children_->Release();
    standard_->Release();
  }

  IAccessible* standard_;
  IOleWindow* window_ = nullptr;
  IEnumVARIANT* children_ = nullptr;
  Heard text_;
  LONG references_ = 1;
};

// Answers a screen reader's question for the window's own object; what it
// hears is freed with the window.
LRESULT CALLBACK NamedControl(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                              DWORD_PTR data) {
  const auto* text = reinterpret_cast<const Heard*>(data);
  if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == static_cast<LONG>(OBJID_CLIENT)) {
    IAccessible* standard = nullptr;
    if (SUCCEEDED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&standard)))) {
      // No exception may leave a window procedure: should there be no memory
      // for the copy, the screen reader gets the standard object.
      NamedAccessible* named = nullptr;
      try {
        named = new NamedAccessible(standard, *text);
      } catch (const std::bad_alloc&) {
        standard->Release();
        return DefSubclassProc(window, message, wparam, lparam);
      }
      const LRESULT result =
          LresultFromObject(__uuidof(IAccessible), wparam, static_cast<IAccessible*>(named));
      named->Release();
      return result;
    }
  }
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, NamedControl, id);
    delete text;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

void SetAccessible(HWND window, const Accessible& heard) {
  if (heard.name.empty() && heard.description.empty() && heard.role == 0 &&
      heard.added_states == 0) {
    return;
  }
  auto* text = new Heard{WidenReplacing(heard.name), WidenReplacing(heard.description), heard.role,
                         heard.added_states};
  if (!SetWindowSubclass(window, NamedControl, 1, reinterpret_cast<DWORD_PTR>(text))) {
    delete text;
    throw std::runtime_error("What a screen reader hears cannot be given to a window");
  }
}

}  // namespace vorbix::gui::win32
