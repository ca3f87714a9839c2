// ChildProcess on Windows: CreateProcessW with pipes. Windows has no poll()
// for pipes, so a thread for each of the child's output streams gathers what
// it writes.

#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/windows_text.h"
#include "tests/tools/child_process.h"

namespace vorbix::test {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": error " + std::to_string(::GetLastError()));
}

// One argument as the C run time's parser takes it apart again: in quotes,
// with the backslashes before a quote (and before the closing one) doubled.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

void CloseHandleOnce(HANDLE& handle) {
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  handle = nullptr;
}

// A handle the child inherits, to a file of the options.
HANDLE OpenInherited(const std::filesystem::path& path, DWORD access, DWORD creation) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE handle =
      ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, creation,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) Fail("open " + path.string());
  return handle;
}

}  // namespace

struct ChildProcess::Windows {
  // Gathers what `pipe` gives into `into` until it ends.
  void Gather(HANDLE pipe, std::string& into, bool& ended) {
    char chunk[4096];
    DWORD got = 0;
    while (::ReadFile(pipe, chunk, sizeof chunk, &got, nullptr) && got > 0) {
      const std::lock_guard<std::mutex> lock(mutex);
      into.append(chunk, got);
      changed.notify_all();
    }
    const std::lock_guard<std::mutex> lock(mutex);
    ended = true;
    changed.notify_all();
  }

  PROCESS_INFORMATION process{};
  HANDLE in = nullptr;
  HANDLE out = nullptr;
  HANDLE err = nullptr;
  std::mutex mutex;
  std::condition_variable changed;
  std::string out_text;
  std::string err_text;
  bool out_ended = false;
  bool err_ended = false;
  std::thread out_reader;
  std::thread err_reader;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const ChildOptions& options)
    : windows_(std::make_unique<Windows>()) {
  Windows& w = *windows_;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE child_in = nullptr, child_out = nullptr, child_err = nullptr;
  if (!::CreatePipe(&child_in, &w.in, &inherit, 0) ||
      !::CreatePipe(&w.out, &child_out, &inherit, 0) ||
      !::CreatePipe(&w.err, &child_err, &inherit, 0)) {
    Fail("CreatePipe");
  }
  // The test's own ends stay with the test: a child holding one would keep
  // its own input open.
  for (HANDLE own : {w.in, w.out, w.err}) ::SetHandleInformation(own, HANDLE_FLAG_INHERIT, 0);
  if (options.stdin_file) {
    CloseHandleOnce(child_in);
    child_in = OpenInherited(*options.stdin_file, GENERIC_READ, OPEN_EXISTING);
  }
  if (options.stdout_file) {
    CloseHandleOnce(child_out);
    child_out = OpenInherited(*options.stdout_file, GENERIC_WRITE, OPEN_EXISTING);
  }

  std::wstring program_path = WidenReplacing(program);
  for (wchar_t& c : program_path) {
    if (c == L'/') c = L'\\';
  }
  std::wstring line;
  AppendQuoted(line, program_path);
  for (const std::string& arg : args) {
    line += L' ';
    AppendQuoted(line, WidenReplacing(arg));
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = child_in;
  startup.hStdOutput = child_out;
  startup.hStdError = child_err;
  const std::wstring cwd = options.cwd.empty() ? std::wstring() : options.cwd.wstring();
  // Wine, busy with other programs starting, now and then fails a start with
  // ERROR_INTERNAL_ERROR before the program has run at all; starting it
  // again tests the very same thing.
  BOOL started = FALSE;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    std::wstring command = line;  // CreateProcessW may write into it
    started = ::CreateProcessW(program_path.c_str(), command.data(), nullptr, nullptr, TRUE,
                               CREATE_NO_WINDOW, nullptr, cwd.empty() ? nullptr : cwd.c_str(),
                               &startup, &w.process);
    if (!started && ::GetLastError() != ERROR_INTERNAL_ERROR) break;
  }
  CloseHandleOnce(child_in);
  CloseHandleOnce(child_out);
  CloseHandleOnce(child_err);
  if (!started) Fail("CreateProcessW " + program);
  w.out_reader = std::thread([&w] { w.Gather(w.out, w.out_text, w.out_ended); });
  w.err_reader = std::thread([&w] { w.Gather(w.err, w.err_text, w.err_ended); });
}

ChildProcess::~ChildProcess() {
  Windows& w = *windows_;
  if (w.process.hProcess != nullptr) Kill();
  CloseHandleOnce(w.in);
  if (w.out_reader.joinable()) w.out_reader.join();
  if (w.err_reader.joinable()) w.err_reader.join();
  CloseHandleOnce(w.out);
  CloseHandleOnce(w.err);
}

void ChildProcess::Kill() {
  Windows& w = *windows_;
  ::TerminateProcess(w.process.hProcess, 1);
  ::WaitForSingleObject(w.process.hProcess, INFINITE);
  CloseHandleOnce(w.process.hProcess);
  CloseHandleOnce(w.process.hThread);
}

void ChildProcess::Write(std::string_view bytes) {
  Windows& w = *windows_;
  while (!bytes.empty() && w.in != nullptr) {
    DWORD written = 0;
    if (!::WriteFile(w.in, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
      const DWORD error = ::GetLastError();
      // The child has stopped reading; what it made of the input shows in
      // its output and status.
      if (error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA) {
        CloseHandleOnce(w.in);
        return;
      }
      Fail("write to child");
    }
    bytes.remove_prefix(written);
  }
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  Windows& w = *windows_;
  std::unique_lock<std::mutex> lock(w.mutex);
  std::size_t lf = std::string::npos;
  w.changed.wait_for(lock, timeout, [&] {
    lf = w.out_text.find('\n');
    return lf != std::string::npos || w.out_ended;
  });
  if (lf == std::string::npos) return std::nullopt;
  std::string line = w.out_text.substr(0, lf + 1);
  w.out_text.erase(0, lf + 1);
  return line;
}

ProcessResult ChildProcess::Finish(std::chrono::milliseconds timeout) {
  Windows& w = *windows_;
  CloseHandleOnce(w.in);
  ProcessResult result;
  const DWORD waited = ::WaitForSingleObject(
      w.process.hProcess, static_cast<DWORD>(std::max<std::int64_t>(timeout.count(), 0)));
  if (waited == WAIT_OBJECT_0) {
    DWORD code = 0;
    ::GetExitCodeProcess(w.process.hProcess, &code);
    result.exit_code = static_cast<int>(code);
    CloseHandleOnce(w.process.hProcess);
    CloseHandleOnce(w.process.hThread);
  } else {
    Kill();
    result.err = "(killed: still running after the time limit)\n";
  }
  // The pipes end with the child.
  w.out_reader.join();
  w.err_reader.join();
  const std::lock_guard<std::mutex> lock(w.mutex);
  result.out = std::move(w.out_text);
  result.err = std::move(w.err_text) + result.err;
  return result;
}

}  // namespace vorbix::test
