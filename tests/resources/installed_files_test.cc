// What `cmake --install` puts under a prefix. The test fixture installs into
// a fresh folder before these run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/index/line_places.h"
#include "dictionary/word_list.h"
#include "tests/resources/byte_reader.h"
#include "tests/resources/desktop_entry.h"
#include "tests/resources/png_file.h"
#include "tests/tools/child_process.h"

namespace vorbix::testing {
namespace {

namespace fs = std::filesystem;

// These are built in the order written, and kPrefix must come first since the others start from
// it. The install folders must be relative: operator/ drops the left side when the right one is
// absolute.
const fs::path kPrefix = VORBIX_INSTALL_PREFIX;
const fs::path kDataDir = kPrefix / VORBIX_INSTALL_DATADIR;
const fs::path kBinDir = kPrefix / VORBIX_INSTALL_BINDIR;
const fs::path kManDir = kPrefix / VORBIX_INSTALL_MANDIR;
const fs::path kDocDir = kPrefix / VORBIX_INSTALL_DOCDIR;
// A set, so that it compares directly with the names collected from the metainfo.
const std::set<std::string> kPrograms = {"vorbix", "vorbix-lookup", "vorbix-import"};

// Whether `text` holds a value that configure_file() left as it was:
// @NAME@, NAME of capital letters and underscores.
bool HasUnconfiguredValue(std::string_view text) {
  // Lower-case letters do not count, so @a@ is no match.
  auto is_name_byte = [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; };
  for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
    std::size_t end = at + 1;
    while (end < text.size() && is_name_byte(text[end])) ++end;
    // Needs at least one name byte and a closing '@': in @YEAR@ `end` stops on the second '@',
    // while in @@ it stays at at + 1. The search resumes right after `at`, so a closing '@' can
    // also open the next candidate.
    if (end > at + 1 && end < text.size() && text[end] == '@') return true;
  }
  return false;
}

// Goes through the parser, so a malformed entry throws and fails the test that asked for it.
std::map<std::string, std::string> InstalledDesktopEntry() {
  Bytes entry = ReadFileBytes(kDataDir / "applications" / "vorbix.desktop");
  return ParseDesktopEntry(std::string(entry.begin(), entry.end()));
}

TEST(InstalledFiles, DesktopEntryStartsTheDictionaryBesideTheInstalledWordLists) {
  // operator[] gives an empty string for a missing key, which then shows as a failed comparison.
  std::map<std::string, std::string> keys = InstalledDesktopEntry();
  // The prefix given at install time counts, not the one configured.
  EXPECT_EQ(fs::path(keys["Path"]), kDataDir / "vorbix");
  EXPECT_EQ(keys["Exec"], "vorbix");
  EXPECT_EQ(keys["Icon"], "vorbix");
  // The build's own lists: FreeDict's when it was imported, else the sample.
  for (const char* list : {"english", "turkish"}) {
    // Compares whole files byte for byte; a list that cannot be opened throws.
    EXPECT_EQ(ReadFileBytes(fs::path(keys["Path"]) / "share" / list),
              ReadFileBytes(fs::path(VORBIX_LISTS_DIR) / "share" / list))
        << list;
  }
}

// The installed copy keeps the times only to the second, as a package does:
// the places the import kept must still be trusted for the installed lists.
TEST(InstalledFiles, PlacesOfTheTurkishLinesAreTrustedForTheInstalledLists) {
  const fs::path built = fs::path(VORBIX_LISTS_DIR) / "share";
  if (!fs::exists(built / LinePlaces::kFileName)) GTEST_SKIP() << "the sample pair has none";
  const fs::path share = fs::path(InstalledDesktopEntry()["Path"]) / "share";
  WordList english;
  WordList turkish;
  english.Bind((share / "english").string());
  turkish.Bind((share / "turkish").string());
  english.Open();
  turkish.Open();
  EXPECT_TRUE(LinePlaces::Check(english, turkish).has_value());
}

TEST(InstalledFiles, ProgramsAreInstalledAndRunnable) {
  for (const std::string& program : kPrograms) {
    fs::path path = kBinDir / program;
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
    // access() answers for the user who runs the test, so the file mode must let that user execute
    // the program.
    EXPECT_EQ(access(path.c_str(), X_OK), 0) << path;
  }
}

// Every installed program, and nothing else, has a compressed manual page.
TEST(InstalledFiles, EveryProgramHasItsManualPage) {
  std::set<std::string> pages;
  for (const fs::directory_entry& entry : fs::directory_iterator(kManDir / "man1")) {
    pages.insert(entry.path().filename().string());
    const Bytes page = ReadFileBytes(entry.path());
    // Fatal, since the next check reads the first two bytes.
    ASSERT_GE(page.size(), 2u) << entry.path();
    EXPECT_TRUE(page[0] == 0x1f && page[1] == 0x8b) << entry.path() << " is not gzip data";
  }
  // Built from what lies in the program folder and not from kPrograms, so a program added without
  // a page fails, as does a page without its program. For vorbix-lookup the page is
  // vorbix-lookup.1.gz.
  std::set<std::string> expected;
  for (const fs::directory_entry& entry : fs::directory_iterator(kBinDir)) {
    expected.insert(entry.path().filename().string() + ".1.gz");
  }
  EXPECT_EQ(pages, expected);
}

TEST(InstalledFiles, CopyrightIsMachineReadableAndCarriesTheWordListsLicences) {
  const Bytes bytes = ReadFileBytes(kDocDir / "copyright");
  const std::string copyright(bytes.begin(), bytes.end());
  EXPECT_TRUE(copyright.starts_with(
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
  EXPECT_NE(copyright.find("\nFiles: *\nCopyright: 2026 The Vorbix team\nLicense: GPL-3+\n"),
            std::string::npos);
  ASSERT_TRUE(HasUnconfiguredValue("Copyright: @YEAR@ @VORBIX_AUTHORS@\n"));
  ASSERT_FALSE(HasUnconfiguredValue("Contact: vorbix@example.org, @ or @@ or @a@"));
  EXPECT_FALSE(HasUnconfiguredValue(copyright)) << "an unconfigured value:\n" << copyright;
  // The installed lists are FreeDict's, with the English forms made from
  // WordNet and SCOWL, unless the build fell back to the sample pair, which
  // is ours. Each licence that the lists' paragraph names has its paragraph.
  const bool freedict = !fs::equivalent(VORBIX_LISTS_DIR, VORBIX_SAMPLE_LISTS_DIR);
  EXPECT_EQ(copyright.find("\nFiles: share/english share/turkish\n") != std::string::npos, freedict)
      << copyright;
  EXPECT_EQ(copyright.find("\nLicense: GPL-2+ and WordNet3.0 and SCOWL\n") != std::string::npos,
            freedict)
      << copyright;
  // Every licence a Files paragraph names has a paragraph of its text, and
  // every such paragraph is named.
  std::set<std::string> named;
  std::set<std::string> given;
  for (std::size_t at = 0; at < copyright.size();) {
    std::size_t end = copyright.find("\n\n", at);
    if (end == std::string::npos) end = copyright.size();
    const std::string paragraph = copyright.substr(at, end - at);
    at = end + 2;
    const std::size_t field = paragraph.find("License: ");
    if (field == std::string::npos) continue;
    const std::size_t value = field + 9;
    std::string names = paragraph.substr(value, paragraph.find('\n', value) - value);
    if (field == 0) {
      given.insert(names);
    } else if (paragraph.starts_with("Files: ")) {
      for (std::size_t cut; (cut = names.find(" and ")) != std::string::npos;) {
        named.insert(names.substr(0, cut));
        names.erase(0, cut + 5);
      }
      named.insert(names);
    }
  }
  EXPECT_EQ(named, given);
  EXPECT_EQ(given.contains("WordNet3.0") && given.contains("SCOWL"), freedict);
  if (freedict) {
    // The notices that WordNet's and SCOWL's licences ask to be kept.
    EXPECT_NE(copyright.find(" WordNet 3.0 Copyright 2006 by Princeton University."),
              std::string::npos);
    EXPECT_NE(copyright.find(" Copyright 2000-2011 by Kevin Atkinson\n"), std::string::npos);
  }
  EXPECT_TRUE(fs::is_regular_file(kDocDir / "changelog.gz"));
}

// toUInt() returns 0 for an attribute that is missing or no number, so such a size differs from
// that of the picture.
struct Screenshot {
  std::string url;
  unsigned width = 0;
  unsigned height = 0;
};

// `launchables` is a vector so that a repeat is counted, while `binaries` is a set, compared
// without regard to order.
struct Metainfo {
  std::string id;
  std::vector<std::string> launchables;
  std::set<std::string> binaries;
  std::vector<Screenshot> screenshots;
};

// The parts of an AppStream metainfo file that name other files.
Metainfo ReadMetainfo(const fs::path& path) {
  QFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open " + path.string());
  QXmlStreamReader xml(&file);
  Metainfo metainfo;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // A view into the reader, good only until it reads on. The chain below is done with it before
    // readElementText() moves the reader.
    const QStringView name = xml.name();
    if (name == u"id") {
      metainfo.id = xml.readElementText().toStdString();
    } else if (name == u"launchable") {
      metainfo.launchables.push_back(xml.readElementText().toStdString());
    } else if (name == u"binary") {
      metainfo.binaries.insert(xml.readElementText().toStdString());
    } else if (name == u"image") {
      Screenshot shot;
      // Attributes belong to the current start element, so they are read before readElementText()
      // moves past it.
      shot.width = xml.attributes().value(QStringLiteral("width")).toUInt();
      shot.height = xml.attributes().value(QStringLiteral("height")).toUInt();
      shot.url = xml.readElementText().toStdString();
      metainfo.screenshots.push_back(shot);
    }
  }
  // atEnd() is also true after an error, so without this check a broken file would pass as a
  // shorter one.
  if (xml.hasError()) {
    throw std::runtime_error(path.string() + ": " + xml.errorString().toStdString());
  }
  return metainfo;
}

// The one metainfo file installed.
fs::path InstalledMetainfo() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kDataDir / "metainfo")) {
    files.push_back(entry.path());
  }
  // An empty folder must be caught here too, or front() would have no element to return.
  if (files.size() != 1) throw std::runtime_error("not one file in the metainfo folder");
  return files.front();
}

TEST(InstalledFiles, AppStreamMetadataNamesTheInstalledEntryAndPrograms) {
  const fs::path file = InstalledMetainfo();
  const Metainfo metainfo = ReadMetainfo(file);
  EXPECT_EQ(file.filename(), metainfo.id + ".metainfo.xml");
  ASSERT_EQ(metainfo.launchables.size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(kDataDir / "applications" / metainfo.launchables.front()))
      << metainfo.launchables.front();
  EXPECT_EQ(metainfo.binaries, kPrograms);
}

// The screenshots are the pictures in docs/, at their size: a picture remade
// at another size, or renamed, shows here.
TEST(InstalledFiles, AppStreamScreenshotsAreTheDocumentedPictures) {
  const Metainfo metainfo = ReadMetainfo(InstalledMetainfo());
  std::set<std::string> shown;
  for (const Screenshot& shot : metainfo.screenshots) {
    SCOPED_TRACE(shot.url);
    EXPECT_TRUE(shot.url.starts_with("https://")) << "software centres fetch only https";
    // Takes what follows the last '/', so a URL that ends in docs/main-window.png gives
    // main-window.png.
    const std::string name = shot.url.substr(shot.url.rfind('/') + 1);
    shown.insert(name);
    const fs::path picture = fs::path(VORBIX_SCREENSHOTS_DIR) / name;
    ASSERT_TRUE(fs::is_regular_file(picture));
    // PNG puts its header chunk first, so front() is the one that holds the size.
    const PngHeader header = ParsePngHeader(ParsePngChunks(ReadFileBytes(picture)).front());
    EXPECT_EQ(shot.width, header.width);
    EXPECT_EQ(shot.height, header.height);
  }
  // Equality catches a picture that is missing as well as one too many.
  EXPECT_EQ(shown, (std::set<std::string>{"main-window.png", "about-window.png"}));
}

// As a user at a terminal in the folder the desktop entry names: the
// installed lists answer the installed lookup.
TEST(InstalledFiles, InstalledLookupAnswersFromTheInstalledLists) {
  test::ChildOptions options;
  options.cwd = InstalledDesktopEntry()["Path"];
  test::ChildProcess lookup((kBinDir / "vorbix-lookup").string(), {"apple"}, options);
  test::ProcessResult result = lookup.Finish();
  EXPECT_EQ(result.exit_code, 0) << result.err;
  // More than one byte, so that a lone newline is no answer.
  EXPECT_GT(result.out.size(), 1u) << result.out;
  EXPECT_EQ(result.err, "");
}

TEST(InstalledFiles, HicolorThemeHasTheIconAtEverySize) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // The folder is named after the size, 16 giving 16x16, and the header check below holds the
    // picture to that name.
    std::string folder = std::to_string(size) + "x" + std::to_string(size);
    fs::path path = kDataDir / "icons" / "hicolor" / folder / "apps" / "vorbix.png";
    SCOPED_TRACE(path.string());
    PngHeader header = ParsePngHeader(ParsePngChunks(ReadFileBytes(path)).front());
    EXPECT_EQ(header.width, static_cast<unsigned>(size));
    EXPECT_EQ(header.height, static_cast<unsigned>(size));
  }
}

}  // namespace
}  // namespace vorbix::testing
