// The test driver of gui/testing.h on Win32: keys and characters go through
// the thread's message queue as the keyboard's would, and modal windows and
// dialogs are answered from the message loop that runs them.
#include "gui/testing.h"

#include <gtest/gtest.h>

#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/backend.h"
#include "gui/win32/native.h"

namespace vorbix::gui::testing {
namespace {

using win32::DialogKind;

// Private messages of the driver's window. Each post goes with one entry already put in the
// matching queue of Driver, and its handler takes one entry from the front.
constexpr UINT kRunPosted = WM_APP + 1;
constexpr UINT kActOnModal = WM_APP + 2;
constexpr UINT kCheckEnded = WM_APP + 3;
constexpr wchar_t kDriverClass[] = L"VorbixTestDriver";

// A modal run on its way from Hand through ActOnModal to CheckEnded. The strong reference keeps
// the watch's state alive even if the ModalWatch object goes first; `dialog` stays null for a
// form.
struct Pending {
  std::shared_ptr<ModalWatch::State> watch;
  Modal modal;
  HWND dialog = nullptr;
};

}  // namespace

// Shared with the driver, which keeps a weak reference, so that a watch that is gone is skipped.
// `seen` turns true once, either when a modal run takes the watch or when its time is up.
struct ModalWatch::State {
  std::function<void(const Modal&)> act;
  bool seen = false;
  UINT_PTR timer = 0;
  std::chrono::milliseconds timeout{};
};

struct LoopDeadline::State {
  Application* application = nullptr;
  UINT_PTR timer = 0;
  std::chrono::milliseconds timeout{};
};

namespace {

struct Driver {
  HWND window = nullptr;
  std::deque<std::function<void()>> posted;
  std::vector<std::weak_ptr<ModalWatch::State>> watches;
  std::deque<Pending> pending;  // handed over, `act` not yet run
  std::deque<Pending> checks;   // `act` has run: is the modal run over?
  std::vector<std::pair<UINT_PTR, std::weak_ptr<LoopDeadline::State>>> deadlines;
  // Set by the dialog_coming hook and cleared when SeeDialogs sees that dialog activated.
  std::optional<DialogKind> coming;  // a dialog that is about to be shown
  UINT_PTR next_timer = 1;
};

Driver& TheDriver();

// Whether `window` is one of Windows' own dialog boxes (a message box).
bool IsDialogBox(HWND window) {
  wchar_t name[16] = {};
  return window != nullptr && GetClassNameW(window, name, 16) > 0 &&
         std::wstring(name) == L"#32770";
}

// The window or dialog that is being shown modally.
bool StillRunning(const Pending& pending) {
  // A form whose result is set counts as ended even if its loop has not returned yet.
  if (pending.modal.kind == Modal::Kind::kForm) {
    // Termination ends a modal run too, once its loop looks again.
    return pending.modal.form->IsShownModally() &&
           pending.modal.form->GetModalResult() == kModalNone &&
           !pending.modal.form->Owner().Terminated();
  }
  // A dialog's handle may already be destroyed here, and a hidden dialog counts as ended.
  return IsWindow(pending.dialog) && IsWindowVisible(pending.dialog);
}

void EndIt(const Pending& pending) {
  if (pending.modal.kind == Modal::Kind::kForm) {
    pending.modal.form->SetModalResult(kModalCancel);
  } else {
    EndDialog(pending.dialog, IDCANCEL);
  }
}

// Takes the oldest watch that is alive and not yet seen, and drops the ones before it. With an
// expired, a timed-out and a fresh watch in the list, the first two are erased and the third is
// returned, so each watch answers one modal run at most.
std::shared_ptr<ModalWatch::State> TakeWatch() {
  Driver& driver = TheDriver();
  for (auto it = driver.watches.begin(); it != driver.watches.end();) {
    std::shared_ptr<ModalWatch::State> watch = it->lock();
    it = driver.watches.erase(it);
    if (watch && !watch->seen) {
      watch->seen = true;
      return watch;
    }
  }
  return nullptr;
}

void Hand(Modal modal, HWND dialog) {
  std::shared_ptr<ModalWatch::State> watch = TakeWatch();
  // Without a watch the modal window is left to run unanswered.
  if (!watch) return;
  TheDriver().pending.push_back({watch, std::move(modal), dialog});
  // Handed over from the loop that runs the modal window, once it is shown.
  PostMessageW(TheDriver().window, kActOnModal, 0, 0);
}

BOOL CALLBACK LongestStaticText(HWND child, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  if (lstrcmpiW(name, L"Static") == 0 && (GetWindowLongW(child, GWL_STYLE) & SS_ICON) != SS_ICON) {
    std::string text = win32::WindowText(child);
    // `found` is the address of DialogText's local string, which is still alive because
    // EnumChildWindows returns after the last callback.
    auto* longest = win32::FromInteger<std::string*>(found);
    if (text.size() > longest->size()) *longest = std::move(text);
  }
  return TRUE;
}

// The message box's text: its one static control that is not the icon.
std::string DialogText(HWND dialog) {
  std::string text;
  EnumChildWindows(dialog, LongestStaticText, reinterpret_cast<LPARAM>(&text));
  return text;
}

// A CBT hook on this thread: at HCBT_ACTIVATE `wparam` is the window about to become active.
// Activations of other windows leave `coming` set, so the announced dialog is still recognised
// after them.
LRESULT CALLBACK SeeDialogs(int code, WPARAM wparam, LPARAM lparam) {
  Driver& driver = TheDriver();
  if (code == HCBT_ACTIVATE && driver.coming) {
    auto window = win32::FromInteger<HWND>(static_cast<std::intptr_t>(wparam));
    if (IsDialogBox(window)) {
      Modal modal;
      modal.kind = *driver.coming == DialogKind::kErrorDialog ? Modal::Kind::kErrorDialog
                                                              : Modal::Kind::kMessageBox;
      // Cleared before handing over, or a later activation of the same dialog would use up a
      // second watch.
      driver.coming.reset();
      Hand(std::move(modal), window);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

void ActOnModal() {
  Driver& driver = TheDriver();
  if (driver.pending.empty()) return;
  // Taken out of the queue before `act` runs: `act` may itself run a message loop that comes back
  // here for the next entry.
  Pending pending = driver.pending.front();
  driver.pending.pop_front();
  // The modal window came in time, so the watch's timeout must not fire while `act` runs.
  if (pending.watch->timer != 0) KillTimer(driver.window, pending.watch->timer);
  if (pending.dialog != nullptr) {
    // Read from the dialog as it is shown.
    pending.modal.caption = win32::WindowText(pending.dialog);
    pending.modal.text = DialogText(pending.dialog);
  }
  try {
    pending.watch->act(pending.modal);
  } catch (...) {
    ADD_FAILURE() << "The answer to the modal window threw";
  }
  // What `act` did may still be on its way through the queue.
  driver.checks.push_back(std::move(pending));
  // Posted messages keep their order, so the check comes after what `act` posted. If `act` calls
  // AnswerDialog(kOk), BM_CLICK is queued first and kCheckEnded behind it, and the dialog has
  // handled the click by the time it is checked.
  PostMessageW(driver.window, kCheckEnded, 0, 0);
}

void CheckEnded() {
  Driver& driver = TheDriver();
  if (driver.checks.empty()) return;
  Pending pending = driver.checks.front();
  driver.checks.pop_front();
  // A modal run left open would block the test in its loop, so it is reported and then cancelled.
  if (StillRunning(pending)) {
    ADD_FAILURE() << "The modal window or dialog was left open by the test's answer";
    EndIt(pending);
  }
}

// Serves both kinds of timeout: StartTimer gives each timer its own id, so an id matches either a
// watch or a deadline.
void Timer(UINT_PTR id) {
  Driver& driver = TheDriver();
  // A Windows timer repeats until it is killed; this makes it fire once.
  KillTimer(driver.window, id);
  for (const auto& weak : driver.watches) {
    std::shared_ptr<ModalWatch::State> watch = weak.lock();
    if (watch && watch->timer == id && !watch->seen) {
      // Marks the watch as used, so that TakeWatch does not give it to a modal window that comes
      // too late.
      watch->seen = true;
      ADD_FAILURE() << "No modal window or dialog came within " << watch->timeout.count() << " ms";
    }
  }
  for (const auto& [timer, weak] : driver.deadlines) {
    std::shared_ptr<LoopDeadline::State> deadline = weak.lock();
    if (timer != id || !deadline) continue;
    ADD_FAILURE() << "The message loop was still running after " << deadline->timeout.count()
                  << " ms";
    // Nested modal loops have to end before the application's own loop gets control back: forms
    // are cancelled first, then an active message box, and termination is requested last.
    for (Form* form : win32::AllForms()) {
      if (form->IsShownModally()) form->SetModalResult(kModalCancel);
    }
    HWND active = GetActiveWindow();
    if (IsDialogBox(active)) EndDialog(active, IDCANCEL);
    deadline->application->RequestTermination();
  }
}

LRESULT CALLBACK DriverProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kRunPosted: {
      Driver& driver = TheDriver();
      if (driver.posted.empty()) return 0;
      // Moved out and removed before it runs, because an action may open a modal window whose loop
      // delivers the next kRunPosted while this one is still on the stack.
      std::function<void()> action = std::move(driver.posted.front());
      driver.posted.pop_front();
      // A test's action must not take an exception through the window
      // procedure.
      try {
        action();
      } catch (const std::exception& error) {
        ADD_FAILURE() << "A posted action threw: " << error.what();
      } catch (...) {
        ADD_FAILURE() << "A posted action threw";
      }
      return 0;
    }
    case kActOnModal:
      ActOnModal();
      return 0;
    case kCheckEnded:
      CheckEnded();
      return 0;
    case WM_TIMER:
      Timer(wparam);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

// Sets everything up on the first call. The window, its timers and the hook belong to the thread
// that makes that call, so the windows under test must run on the same one.
Driver& TheDriver() {
  static Driver driver;
  if (driver.window == nullptr) {
    WNDCLASSEXW driver_class{};
    driver_class.cbSize = sizeof(driver_class);
    driver_class.lpfnWndProc = DriverProcedure;
    driver_class.hInstance = GetModuleHandleW(nullptr);
    driver_class.lpszClassName = kDriverClass;
    RegisterClassExW(&driver_class);
    // A message-only window, never shown. Creating it already sends messages to DriverProcedure
    // while driver.window is still null; they reach its default branch, which does not call
    // TheDriver and so cannot start the setup again.
    driver.window = CreateWindowExW(0, kDriverClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
    // For the life of the process, as the driver.
    SetWindowsHookExW(WH_CBT, SeeDialogs, nullptr, GetCurrentThreadId());
    // Forms announce themselves here with a pointer, while message boxes have to be caught by
    // SeeDialogs, which learns their handle at activation.
    win32::Hooks().modal_started = [](Form& form) {
      Modal modal;
      modal.kind = Modal::Kind::kForm;
      modal.form = &form;
      Hand(std::move(modal), nullptr);
    };
    win32::Hooks().dialog_coming = [](DialogKind kind) { TheDriver().coming = kind; };
  }
  return driver;
}

UINT_PTR StartTimer(std::chrono::milliseconds timeout) {
  Driver& driver = TheDriver();
  // Ids start at 1, which leaves 0 to mean no timer. Reusing the id of a running timer would
  // replace that timer.
  const UINT_PTR id = driver.next_timer++;
  SetTimer(driver.window, id, static_cast<UINT>(timeout.count()), nullptr);
  return id;
}

// Lets the window's message loop take everything that is waiting, the keys
// just posted among them.
void Pump(Application& application) { Backend::ProcessMessages(application, false); }

// The modifiers as the keyboard state that GetKeyState reads.
class HeldModifiers {
 public:
  // Sets the three modifiers exactly as asked, so one that is not asked for is cleared; other keys
  // keep their state. The high bit, 0x80, means that a key is down.
  explicit HeldModifiers(Modifiers modifiers) {
    GetKeyboardState(saved_);
    BYTE state[256];
    GetKeyboardState(state);
    Set(state, VK_SHIFT, VK_LSHIFT, modifiers.shift);
    Set(state, VK_CONTROL, VK_LCONTROL, modifiers.ctrl);
    Set(state, VK_MENU, VK_LMENU, modifiers.alt);
    SetKeyboardState(state);
  }
  ~HeldModifiers() { SetKeyboardState(saved_); }
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  static void Set(BYTE* state, int key, int left, bool down) {
    state[key] = down ? 0x80 : 0;
    state[left] = down ? 0x80 : 0;
  }
  BYTE saved_[256] = {};
};

UINT VirtualKey(Key key) {
  switch (key) {
    case Key::kEnter:
      return VK_RETURN;
    case Key::kEscape:
      return VK_ESCAPE;
    case Key::kTab:
      return VK_TAB;
    case Key::kLetterO:
      // The virtual key code of a letter is its capital in ASCII.
      return 'O';
    case Key::kF4:
      return VK_F4;
  }
  return 0;
}

}  // namespace

void Type(Edit& edit, std::string_view text) {
  HWND window = edit.GetNative().window;
  Application& application = edit.Owner().Owner();
  const std::wstring wide = WidenReplacing(text);
  for (std::size_t i = 0; i < wide.size(); ++i) {
    // Keys reach no control of a window that takes no input.
    if (!IsWindowEnabled(GetAncestor(window, GA_ROOT)) || !IsWindowEnabled(window)) return;
    PostMessageW(window, WM_CHAR, wide[i], 1);
    // A character outside the basic plane comes as its two halves.
    if (i + 1 < wide.size() && IS_HIGH_SURROGATE(wide[i]) && IS_LOW_SURROGATE(wide[i + 1])) {
      // Both halves are queued before the loop runs, so the control never handles one alone.
      // U+1F600 is posted as D83D and then DE00, and `i` moves on by two.
      PostMessageW(window, WM_CHAR, wide[++i], 1);
    }
    Pump(application);
  }
}

void PressKey(Form& form, Key key, Modifiers modifiers) {
  HWND window = form.GetNative().window;
  if (!IsWindowEnabled(window)) return;
  HWND target = GetFocus();
  // The key goes to the focused control if it is in this form, else to the control that last had
  // the focus there, else to the form itself.
  if (target == nullptr || (target != window && !IsChild(window, target))) {
    target = form.GetNative().last_focus;
    if (target == nullptr || !IsChild(window, target)) target = window;
  }
  const UINT virtual_key = VirtualKey(key);
  const UINT scan = MapVirtualKeyW(virtual_key, 0 /* MAPVK_VK_TO_VSC */);
  // Bit 0 is a repeat count of 1 and the scan code starts at bit 16. Scan code 0x1C gives
  // 0x001C0001 for the press; the release adds bits 30 (was down) and 31 (going up), which gives
  // 0xC01C0001.
  LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16);
  LPARAM up = down | (1LL << 30) | (1LL << 31);
  UINT down_message = WM_KEYDOWN;
  UINT up_message = WM_KEYUP;
  if (modifiers.alt) {
    // Keys with Alt held are system keys.
    down |= 1LL << 29;
    up |= 1LL << 29;
    down_message = WM_SYSKEYDOWN;
    up_message = WM_SYSKEYUP;
  }
  // Has to live until Pump returns: handlers read the modifiers when the messages are dispatched,
  // not when they are posted.
  const HeldModifiers held(modifiers);
  PostMessageW(target, down_message, virtual_key, down);
  PostMessageW(target, up_message, virtual_key, up);
  Pump(form.Owner());
}

void CloseAll(Application& application) {
  // Both lists are complete before the first request, so a form that closes or stops being modal
  // on the way does not change which forms are asked.
  std::vector<Form*> modal;
  std::vector<Form*> others;
  for (Form* form : win32::AllForms()) {
    if (&form->Owner() != &application || !form->Visible()) continue;
    (form->IsShownModally() ? modal : others).push_back(form);
  }
  for (Form* form : modal) Backend::RequestClose(*form);
  for (Form* form : others) Backend::RequestClose(*form);
}

// Meant to be called while the dialog is the thread's active window, as from a watch's `act`. The
// answer is posted, not sent, so it takes effect in the dialog's own loop after the caller has
// returned.
void AnswerDialog(Answer answer) {
  HWND dialog = GetActiveWindow();
  if (!IsDialogBox(dialog)) {
    ADD_FAILURE() << "No dialog is shown";
    return;
  }
  switch (answer) {
    case Answer::kOk:
    case Answer::kCancel: {
      HWND button = GetDlgItem(dialog, answer == Answer::kOk ? IDOK : IDCANCEL);
      if (button == nullptr) {
        ADD_FAILURE() << "The dialog has no such button";
        return;
      }
      PostMessageW(button, BM_CLICK, 0, 0);
      break;
    }
    case Answer::kEscape: {
      HWND focus = GetFocus();
      // Sent to the focused control as a real key would be; the dialog's loop turns Escape into
      // its cancel command.
      PostMessageW(focus != nullptr ? focus : dialog, WM_KEYDOWN, VK_ESCAPE,
                   1 | (static_cast<LPARAM>(MapVirtualKeyW(VK_ESCAPE, 0)) << 16));
      break;
    }
    case Answer::kClose:
      PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
  }
}

ModalWatch::ModalWatch(std::function<void(const Modal&)> act, std::chrono::milliseconds timeout)
    : state_(std::make_shared<State>()) {
  state_->act = std::move(act);
  state_->timeout = timeout;
  // The time runs from construction, not from the start of a message loop, though the timeout is
  // noticed only when a loop delivers WM_TIMER.
  state_->timer = StartTimer(timeout);
  TheDriver().watches.push_back(state_);
}

ModalWatch::~ModalWatch() {
  if (state_->timer != 0) KillTimer(TheDriver().window, state_->timer);
}

bool ModalWatch::Seen() const { return state_->seen; }

// Actions run in the order posted, one per message, from whichever loop dispatches next, a modal
// one included.
void Post(std::function<void()> action) {
  Driver& driver = TheDriver();
  driver.posted.push_back(std::move(action));
  PostMessageW(driver.window, kRunPosted, 0, 0);
}

LoopDeadline::LoopDeadline(Application& application, std::chrono::milliseconds timeout)
    : state_(std::make_shared<State>()) {
  // Kept as a plain pointer, so the application must outlive this object; Timer uses it only while
  // the state is alive.
  state_->application = &application;
  state_->timeout = timeout;
  state_->timer = StartTimer(timeout);
  TheDriver().deadlines.emplace_back(state_->timer, state_);
}

LoopDeadline::~LoopDeadline() { KillTimer(TheDriver().window, state_->timer); }

}  // namespace vorbix::gui::testing
