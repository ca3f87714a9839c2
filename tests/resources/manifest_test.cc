// The application manifest vorbix.manifest, read as XML as the build filled it in.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/project_version.h"

namespace vorbix::testing {
namespace {

// An element with its namespace, attributes and children.
struct Element {
  // The namespace URI, with `name` as the local name, so the prefix that an element has in the
  // file does not matter.
  std::string ns;
  std::string name;
  // Keyed by the name as written, with its prefix if it has one.
  std::map<std::string, std::string> attributes;
  std::string text;  // the characters directly inside it
  // Held through pointers, so an element keeps its address while this vector grows; SetUp relies
  // on that.
  std::vector<std::unique_ptr<Element>> children;

  // The children of the given name, in order.
  std::vector<const Element*> All(const std::string& child) const {
    // Borrowed pointers, valid as long as the children of this element. Deeper descendants are not
    // searched.
    std::vector<const Element*> found;
    for (const auto& c : children) {
      if (c->name == child) found.push_back(c.get());
    }
    return found;
  }

  // The one child of the given name; fails the test when there is none or more.
  const Element& One(const std::string& child) const {
    std::vector<const Element*> found = All(child);
    if (found.size() != 1) {
      ADD_FAILURE() << name << " has " << found.size() << " <" << child << "> elements";
      // With no match, an empty element lets a chained One() or Attribute() go on after the
      // failure is recorded, and being static it outlives the call. With several matches the first
      // is used.
      static const Element kNone;
      return found.empty() ? kNone : *found.front();
    }
    return *found.front();
  }

  std::string Attribute(const std::string& key) const {
    auto it = attributes.find(key);
    // The marker makes an absent attribute fail a comparison with a readable message and keeps it
    // apart from an empty value.
    return it == attributes.end() ? "(missing)" : it->second;
  }
};

// Builds the element tree anew for each test from the tokens of the XML reader. A failed ASSERT in
// SetUp keeps the test body from running, so the tests use `root_` without checking it.
class ManifestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile file(QString::fromUtf8(VORBIX_MANIFEST_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << VORBIX_MANIFEST_FILE;
    bytes_ = file.readAll();
    QXmlStreamReader xml(bytes_);
    // The path from the root to the element being read. The pointers are borrowed; `root_` or the
    // parent's `children` owns each element.
    std::vector<Element*> open;
    while (!xml.atEnd()) {
      switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
          encoding_ = xml.documentEncoding().toString().toStdString();
          break;
        case QXmlStreamReader::StartElement: {
          auto element = std::make_unique<Element>();
          element->ns = xml.namespaceUri().toString().toStdString();
          element->name = xml.name().toString().toStdString();
          for (const QXmlStreamAttribute& a : xml.attributes()) {
            element->attributes[a.qualifiedName().toString().toStdString()] =
                a.value().toString().toStdString();
          }
          // Taken before the move below, which leaves `element` null.
          Element* raw = element.get();
          if (open.empty()) {
            root_ = std::move(element);
          } else {
            open.back()->children.push_back(std::move(element));
          }
          open.push_back(raw);
          break;
        }
        case QXmlStreamReader::Characters:
          // Text may come in several pieces; each is trimmed and added to the innermost open
          // element. Characters outside the root have no element to go to.
          if (!open.empty()) open.back()->text += xml.text().toString().trimmed().toStdString();
          break;
        case QXmlStreamReader::EndElement:
          open.pop_back();
          break;
        default:
          break;
      }
    }
    // The loop also ends on an error, which can leave a partial tree behind.
    ASSERT_FALSE(xml.hasError()) << "line " << xml.lineNumber() << ": "
                                 << xml.errorString().toStdString();
    ASSERT_NE(root_, nullptr);
  }

  QByteArray bytes_;
  std::string encoding_;
  std::unique_ptr<Element> root_;
};

TEST_F(ManifestTest, IsAnAssemblyManifestInUtf8) {
  EXPECT_EQ(encoding_, "UTF-8");
  QStringDecoder decoder(QStringDecoder::Utf8);
  // The conversion to QString is what runs the decoder, so hasError() tells something only after
  // this line.
  QString text = decoder(bytes_);
  EXPECT_FALSE(text.isEmpty());
  EXPECT_FALSE(decoder.hasError()) << "bytes that are not UTF-8";
  EXPECT_FALSE(bytes_.startsWith("\xEF\xBB\xBF")) << "a byte-order mark before the declaration";

  EXPECT_EQ(root_->name, "assembly");
  EXPECT_EQ(root_->ns, "urn:schemas-microsoft-com:asm.v1");
  EXPECT_EQ(root_->Attribute("manifestVersion"), "1.0");
  const Element& identity = root_->One("assemblyIdentity");
  EXPECT_EQ(identity.Attribute("version"), InFourNumbers(VersionInCMakeLists()))
      << "the project's version";
  EXPECT_EQ(identity.Attribute("type"), "win32");
  EXPECT_NE(identity.Attribute("name"), "(missing)");
  // One() itself records a failure when the element is missing or repeated, so its result is not
  // needed.
  root_->One("description");
}

TEST_F(ManifestTest, DependsOnVersion6OfTheCommonControls) {
  const Element& identity =
      root_->One("dependency").One("dependentAssembly").One("assemblyIdentity");
  const std::pair<std::string, std::string> expected[] = {
      {"type", "win32"},
      {"name", "Microsoft.Windows.Common-Controls"},
      {"version", "6.0.0.0"},
      {"processorArchitecture", "*"},
      {"publicKeyToken", "6595b64144ccf1df"},
      {"language", "*"},
  };
  for (const auto& [key, value] : expected) {
    EXPECT_EQ(identity.Attribute(key), value) << key;
  }
  // Rules out attributes beyond those compared above.
  EXPECT_EQ(identity.attributes.size(), std::size(expected));
}

TEST_F(ManifestTest, RunsWithTheRightsOfItsUserAndNeverAsksForMore) {
  // One() finds children by local name alone, so the namespace needs a check of its own.
  const Element& trust = root_->One("trustInfo");
  EXPECT_EQ(trust.ns, "urn:schemas-microsoft-com:asm.v3");
  const Element& level =
      trust.One("security").One("requestedPrivileges").One("requestedExecutionLevel");
  EXPECT_EQ(level.Attribute("level"), "asInvoker");
  EXPECT_EQ(level.Attribute("uiAccess"), "false");
}

// Without it Windows stretches a 96 DPI picture of every window at other
// scales, and the text is blurred.
TEST_F(ManifestTest, DeclaresPerMonitorDpiAwareness) {
  const Element& settings = root_->One("application").One("windowsSettings");
  EXPECT_EQ(root_->One("application").ns, "urn:schemas-microsoft-com:asm.v3");
  const Element& awareness = settings.One("dpiAwareness");
  EXPECT_EQ(awareness.ns, "http://schemas.microsoft.com/SMI/2016/WindowsSettings");
  // Windows takes the first entry that it knows, so PerMonitor serves the versions without
  // PerMonitorV2.
  EXPECT_EQ(awareness.text, "PerMonitorV2, PerMonitor");
  const Element& aware = settings.One("dpiAware");
  EXPECT_EQ(aware.ns, "http://schemas.microsoft.com/SMI/2005/WindowsSettings");
  EXPECT_EQ(aware.text, "true/pm") << "for Windows before 10 1607";
}

}  // namespace
}  // namespace vorbix::testing
