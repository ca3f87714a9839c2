// Tells what Windows reads from the files that the installer puts in place,
// for the installer's test under Wine. Prints UTF-8, one "key value" line
// each; exit code 1 when the file cannot be read as asked.
//   installed_info.exe shortcut <file.lnk>
//       target, folder (the working folder), icon and icon_index, arguments
//   installed_info.exe version <program.exe>
//       file_version and product_version (the fixed numbers, a.b.c.d), then
//       each string of the English (United States), UTF-16 table by name
//   installed_info.exe machine <program.exe>
//       machine: i386 or x86-64, from the PE header
#include <windows.h>
// windows.h must come first.
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <winver.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/windows_text.h"

namespace {

void Print(const std::string& key, const std::string& value) {
  std::string out = key + " " + value + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written,
            nullptr);
}

int Fail(const std::string& what) {
  Print("error", what);
  return 1;
}

int PrintShortcut(const wchar_t* path) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return Fail("CoInitializeEx");
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    return Fail("no ShellLink object");
  }
  IPersistFile* file = nullptr;
  int status = 1;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(path, STGM_READ))) {
    wchar_t text[MAX_PATH * 2] = {};
    // SLGP_RAWPATH: the path as stored, not resolved against this machine.
    link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
    Print("target", vorbix::Narrow(text));
    text[0] = L'\0';
    link->GetWorkingDirectory(text, MAX_PATH * 2);
    Print("folder", vorbix::Narrow(text));
    int index = 0;
    text[0] = L'\0';
    link->GetIconLocation(text, MAX_PATH * 2, &index);
    Print("icon", vorbix::Narrow(text));
    Print("icon_index", std::to_string(index));
    text[0] = L'\0';
    link->GetArguments(text, MAX_PATH * 2);
    Print("arguments", vorbix::Narrow(text));
    status = 0;
  } else {
    Fail("cannot load the shortcut");
  }
  if (file != nullptr) file->Release();
  link->Release();
  CoUninitialize();
  return status;
}

std::string FourNumbers(DWORD high, DWORD low) {
  return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
         std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

int PrintVersion(const wchar_t* path) {
  DWORD unused = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &unused);
  if (size == 0) return Fail("no version information");
  std::vector<std::uint8_t> block(size);
  if (!GetFileVersionInfoW(path, 0, size, block.data()))
    return Fail("cannot read the version information");

  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
    return Fail("no fixed version");
  }
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  if (fixed->dwSignature != 0xFEEF04BD) return Fail("a fixed version without its signature");
  Print("file_version", FourNumbers(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
  Print("product_version", FourNumbers(fixed->dwProductVersionMS, fixed->dwProductVersionLS));
  Print("file_type", std::to_string(fixed->dwFileType));

  const wchar_t* names[] = {L"CompanyName",  L"FileDescription", L"FileVersion",
                            L"InternalName", L"LegalCopyright",  L"OriginalFilename",
                            L"ProductName",  L"ProductVersion"};
  for (const wchar_t* name : names) {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (VerQueryValueW(block.data(), key.c_str(), &value, &length) && length > 0) {
      // The length counts the ending 0.
      Print(vorbix::Narrow(name),
            vorbix::Narrow(std::wstring(static_cast<const wchar_t*>(value), length - 1)));
    }
  }
  return 0;
}

int PrintMachine(const wchar_t* path) {
  std::ifstream file(path, std::ios::binary);
  IMAGE_DOS_HEADER dos{};
  IMAGE_FILE_HEADER header{};
  DWORD signature = 0;
  if (!file.read(reinterpret_cast<char*>(&dos), sizeof dos) || dos.e_magic != IMAGE_DOS_SIGNATURE ||
      !file.seekg(dos.e_lfanew) ||
      !file.read(reinterpret_cast<char*>(&signature), sizeof signature) ||
      signature != IMAGE_NT_SIGNATURE ||
      !file.read(reinterpret_cast<char*>(&header), sizeof header)) {
    return Fail("not a PE file");
  }
  switch (header.Machine) {
    case IMAGE_FILE_MACHINE_I386:
      Print("machine", "i386");
      return 0;
    case IMAGE_FILE_MACHINE_AMD64:
      Print("machine", "x86-64");
      return 0;
    default:
      return Fail("machine " + std::to_string(header.Machine));
  }
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count != 3) {
    return Fail("usage: installed_info.exe shortcut|version|machine <file>");
  }
  const std::wstring command = arguments[1];
  if (command == L"shortcut") return PrintShortcut(arguments[2]);
  if (command == L"version") return PrintVersion(arguments[2]);
  if (command == L"machine") return PrintMachine(arguments[2]);
  return Fail("unknown command " + vorbix::Narrow(command));
}
