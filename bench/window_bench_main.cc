// Keystroke to result in the main window: creates it offscreen from a folder
// that holds share/english and share/turkish, sets the word box's text and
// measures until the result area shows the Turkish line, painted.
//
//   vorbix-window-bench DIR [--runs=N] [WORD...]
//
// Without WORD it measures the worst words: the one on the last English line
// and one that matches nothing, each of which reads the English list to its
// end. Prints figures only.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/main.h"
#include "bench/reported_main.h"
#include "dictionary/lookup.h"
#include "dictionary/word_list.h"
#include "dictionary/word_lists.h"
#include "gui/application.h"
#include "gui/backend.h"

namespace vorbix::bench {
namespace {

struct Word {
  std::string what;
  std::string text;
  // What the result area must show, found by the core alone.
  std::string shown;
};

// The last line of the English list (with its number), read as the window
// would read it.
std::pair<std::string, std::uint64_t> LastEnglishLine() {
  WordList english;
  english.Bind(std::string(kEnglishPath));
  english.Open();
  std::string last;
  std::uint64_t lines = 0;
  while (!english.AtEnd()) {
    last = english.ReadLine();
    ++lines;
  }
  return {last, lines};
}

// The worst words: the last line's, and one that no line begins with.
std::vector<Word> WorstWords() {
  std::vector<Word> words;
  const auto [last, lines] = LastEnglishLine();
  if (!last.empty()) {
    words.push_back({"last line (" + std::to_string(lines) + ")", last, ""});
  }
  WordList english;
  WordList turkish;
  english.Bind(std::string(kEnglishPath));
  turkish.Bind(std::string(kTurkishPath));
  for (const char* candidate : {"zzzzzz-none", "~~~ no such word ~~~", "\x7f\x7f\x7f"}) {
    if (!LookUp(english, turkish, candidate)) {
      words.push_back({"no match", candidate, ""});
      break;
    }
  }
  return words;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void Measure(gui::Application& application, const Word& word, int runs) {
  std::vector<double> times;
  bool right = true;
  for (int i = 0; i < runs; ++i) {
    // From an empty word box, so that every run is a change of the text.
    Form1->Edit1->SetText("");
    application.ProcessMessages();
    const auto start = std::chrono::steady_clock::now();
    Form1->Edit1->SetText(word.text);
    // The result area repaints itself when the messages are processed.
    application.ProcessMessages();
    const auto end = std::chrono::steady_clock::now();
    right = right && Form1->Memo1->Lines() == std::vector<std::string>{word.shown};
    times.push_back(Milliseconds(end - start));
  }
  std::sort(times.begin(), times.end());
  const std::string label = word.what + " '" + word.text.substr(0, 24) + "'";
  std::printf("  %-44s %8.2f %8.2f %8.2f   %s\n", label.c_str(), times.front(),
              times[times.size() / 2], times.back(), right ? "shown" : "WRONG RESULT");
}

int Main(int argc, char** argv) {
  if (argc < 2 || std::string_view(argv[1]).starts_with("-")) {
    std::fprintf(stderr, "usage: vorbix-window-bench DIR [--runs=N] [WORD...]\n");
    return 2;
  }
  int runs = 20;
  std::vector<Word> words;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--runs=")) {
      const std::string_view value = arg.substr(7);
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), runs);
      if (error != std::errc() || end != value.data() + value.size() || runs < 1) {
        std::fprintf(stderr, "vorbix-window-bench: --runs needs a whole number of at least 1\n");
        return 2;
      }
    } else {
      words.push_back({"word", std::string(arg), ""});
    }
  }
  if (::chdir(argv[1]) != 0) {
    std::fprintf(stderr, "vorbix-window-bench: cannot change to folder '%s': %s\n", argv[1],
                 std::strerror(errno));
    return 2;
  }
  // The lists must be there before the window tries them: it would end with a
  // message box otherwise.
  bool opened = true;
  OpenWordLists(
      EnglishFile, TurkishFile,
      [&](std::string_view path, const IOError& error) {
        std::fprintf(stderr, "vorbix-window-bench: %.*s: %s\n", static_cast<int>(path.size()),
                     path.data(), error.what());
        opened = false;
      },
      [] {});
  if (!opened) return 2;
  CloseWordLists(EnglishFile, TurkishFile);
  if (words.empty()) words = WorstWords();
  {
    WordList english;
    WordList turkish;
    english.Bind(std::string(kEnglishPath));
    turkish.Bind(std::string(kTurkishPath));
    for (Word& word : words) {
      word.shown = LookUp(english, turkish, word.text).value_or(std::string());
    }
  }

  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  gui::Application application;
  application.Initialize();
  application.CreateForm(Form1);
  // Shown as the message loop would show it, without running the loop.
  gui::Backend::ShowForm(*Form1);
  application.ProcessMessages();
  std::printf(
      "Keystroke to result in the main window (offscreen), %d runs: from setting the word\n"
      "box's text until the result area is painted; ms.\n",
      runs);
  std::printf("  %-44s %8s %8s %8s\n", "", "best", "median", "worst");
  for (const Word& word : words) Measure(application, word, runs);
  CloseWordLists(EnglishFile, TurkishFile);
  Form1 = nullptr;
  return 0;
}

}  // namespace
}  // namespace vorbix::bench

int main(int argc, char** argv) {
  return vorbix::bench::RunReportingErrors("vorbix-window-bench", vorbix::bench::Main, argc, argv);
}
