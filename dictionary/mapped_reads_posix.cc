#include <setjmp.h>
#include <signal.h>

#include <mutex>

#include "dictionary/mapped_reads.h"

namespace vorbix {
namespace {

// Where a fault in the mapped reads of this thread returns to.
thread_local sigjmp_buf* t_return_point = nullptr;
struct sigaction g_previous_action;

void OnBusError(int signal, siginfo_t* info, void* context) {
  if (t_return_point != nullptr) siglongjmp(*t_return_point, 1);
  // Not a mapped read of ours: the fault happens again, with the action that
  // was there before.
  (void)signal;
  (void)info;
  (void)context;
  sigaction(SIGBUS, &g_previous_action, nullptr);
}

void CatchBusErrors() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action = {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &g_previous_action);
  });
}

}  // namespace

bool RunUnlessCutShort(void (*body)(void*), void* context) {
  CatchBusErrors();
  sigjmp_buf here;
  sigjmp_buf* const outer = t_return_point;
  // The signal mask is not saved, which would take a system call each time:
  // the handler leaves it as it was (SA_NODEFER, no sa_mask).
  if (sigsetjmp(here, 0) != 0) {
    t_return_point = outer;
    return false;
  }
  t_return_point = &here;
  try {
    body(context);
  } catch (...) {
    t_return_point = outer;
    throw;
  }
  t_return_point = outer;
  return true;
}

}  // namespace vorbix
