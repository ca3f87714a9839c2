// The Windows resource script vorbix.rc, as windres compiled it during the
// build: the icon group MAINICON and the manifest must be inside.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/resources/byte_reader.h"
#include "tests/resources/icon_file.h"
#include "tests/resources/res_file.h"

namespace vorbix::testing {
namespace {

// The numbers of RT_ICON, RT_GROUP_ICON and RT_MANIFEST in the Windows headers.
constexpr std::uint16_t kRtIcon = 3;
constexpr std::uint16_t kRtGroupIcon = 14;
constexpr std::uint16_t kRtManifest = 24;

// Parses the compiled file afresh for each test. A FormatError thrown in SetUp fails the test
// before its body runs.
class CompiledResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes_ = ReadFileBytes(VORBIX_RES_FILE);
    resources_ = ParseResFile(bytes_);
  }

  // The pointers lead into resources_, so they hold only while that vector is left unchanged. A
  // type given as a string never matches, because variants holding different alternatives are
  // unequal.
  std::vector<const Resource*> OfType(std::uint16_t type) const {
    std::vector<const Resource*> found;
    for (const Resource& r : resources_) {
      if (r.type == ResourceId(type)) found.push_back(&r);
    }
    return found;
  }

  Bytes bytes_;
  std::vector<Resource> resources_;
};

TEST_F(CompiledResourcesTest, HoldTheIconGroupMainIconWithTheFourImagesOfTheIconFile) {
  std::vector<const Resource*> groups = OfType(kRtGroupIcon);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0]->name, ResourceId(u"MAINICON"));
  std::vector<GroupIconEntry> entries = ParseGroupIcon(groups[0]->data);

  IconFile icon = ParseIconFile(ReadFileBytes(VORBIX_ICON_FILE));
  // Fatal, because the loop below uses one index for both lists.
  ASSERT_EQ(entries.size(), icon.images.size());
  std::vector<const Resource*> images = OfType(kRtIcon);
  ASSERT_EQ(images.size(), icon.images.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    const GroupIconEntry& entry = entries[i];
    const IconImage& source = icon.images[i];
    // The group lists its images in the order of the .ico file. Where an .ico entry has the
    // image's offset in the file, a group entry has the number of an RT_ICON resource.
    EXPECT_EQ(entry.width, source.entry.width);
    EXPECT_EQ(entry.height, source.entry.height);
    EXPECT_EQ(entry.color_count, source.entry.color_count);
    EXPECT_EQ(entry.bytes_in_res, source.entry.bytes_in_res);
    // Looked up by number, so the order of the RT_ICON records in the file does not matter.
    const Resource* image = nullptr;
    for (const Resource* r : images) {
      if (r->name == ResourceId(entry.icon_id)) image = r;
    }
    ASSERT_NE(image, nullptr) << "no icon image numbered " << entry.icon_id;
    EXPECT_EQ(image->data, source.bytes);
  }
}

TEST_F(CompiledResourcesTest, HoldTheManifestAsResourceOneOfType24) {
  std::vector<const Resource*> manifests = OfType(kRtManifest);
  ASSERT_EQ(manifests.size(), 1u);
  EXPECT_EQ(manifests[0]->name, ResourceId(std::uint16_t{1}));
  EXPECT_EQ(manifests[0]->data, ReadFileBytes(VORBIX_MANIFEST_FILE));
}

TEST_F(CompiledResourcesTest, HoldNothingElse) {
  std::map<std::uint16_t, int> counts;
  for (const Resource& r : resources_) {
    // Must be fatal: std::get below would throw on a type held as a string.
    ASSERT_TRUE(std::holds_alternative<std::uint16_t>(r.type)) << "a resource type by name";
    ++counts[std::get<std::uint16_t>(r.type)];
  }
  // Comparing whole maps also catches a type that is not expected, such as a version resource,
  // which would add a key of its own.
  EXPECT_EQ(counts,
            (std::map<std::uint16_t, int>{{kRtIcon, 4}, {kRtGroupIcon, 1}, {kRtManifest, 1}}));
}

// The reader must catch what a broken .res would hide.

// Appends one record, padded as the format wants.
void AddRecord(Bytes& out, const Bytes& type_and_name, const Bytes& data) {
  auto u32 = [&](std::uint32_t v) {
    // Lowest byte first: 32 becomes 0x20, 0, 0, 0.
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  };
  Bytes ids = type_and_name;
  while (ids.size() % 4) ids.push_back(0);
  u32(static_cast<std::uint32_t>(data.size()));
  u32(static_cast<std::uint32_t>(8 + ids.size() + 16));
  out.insert(out.end(), ids.begin(), ids.end());
  u32(0);                                           // data version
  out.insert(out.end(), {0x30, 0x10, 0x09, 0x04});  // memory flags, language 0x0409
  u32(0);                                           // version
  u32(0);                                           // characteristics
  out.insert(out.end(), data.begin(), data.end());
  while (out.size() % 4) out.push_back(0);
}

TEST(ResReader, ReadsNamesByNumberAndByString) {
  Bytes res;
  AddRecord(res, {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0}, {});  // the empty opening record
  AddRecord(res, {0xFF, 0xFF, 24, 0, 0xFF, 0xFF, 1, 0}, {'x', 'm', 'l'});
  // The type "DAT" takes 8 bytes with its 0 and the name "AB" takes 6, so two bytes of padding
  // follow before the fixed fields. The five data bytes are padded to eight, yet must come back as
  // five.
  AddRecord(res, {'D', 0, 'A', 0, 'T', 0, 0, 0, 'A', 0, 'B', 0, 0, 0}, {1, 2, 3, 4, 5});
  std::vector<Resource> resources = ParseResFile(res);
  ASSERT_EQ(resources.size(), 2u);
  EXPECT_EQ(resources[0].type, ResourceId(std::uint16_t{24}));
  EXPECT_EQ(resources[0].name, ResourceId(std::uint16_t{1}));
  EXPECT_EQ(resources[0].language, 0x0409);
  EXPECT_EQ(resources[0].data, (Bytes{'x', 'm', 'l'}));
  EXPECT_EQ(resources[1].type, ResourceId(u"DAT"));
  EXPECT_EQ(resources[1].name, ResourceId(u"AB"));
  EXPECT_EQ(resources[1].data, (Bytes{1, 2, 3, 4, 5}));
}

TEST(ResReader, RejectsInconsistentRecords) {
  Bytes good;
  AddRecord(good, {0xFF, 0xFF, 24, 0, 0xFF, 0xFF, 1, 0}, {'x', 'm', 'l'});
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
  };
  // The good record has 3 bytes of data and a header of 32 (0x20), 36 bytes in all with padding.
  // Offset 0 is the low byte of the data size, and 4 and 5 are the two low bytes of the header
  // size. The changes give 64 bytes of data, then headers of 16, 288 and 34; the last is within
  // the allowed range and fails only because the fields end at 32.
  const Case cases[] = {
      {"data larger than the file", 0, 0x40},
      {"header too small for its fields", 4, 0x10},
      {"header larger than the file", 5, 0x01},
      {"header size off by two", 4, 0x22},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    bad[c.offset] = c.value;
    EXPECT_THROW(ParseResFile(bad), FormatError) << c.what;
  }
  Bytes unterminated;
  // The zeros of the data version end the type instead, and the name then reads as empty. The
  // fixed fields are thus read 4 bytes too late and would need 36 bytes where the record has 32.
  AddRecord(unterminated, {'A', 0, 'B', 0, 'C', 0, 'D', 0}, {});
  EXPECT_THROW(ParseResFile(unterminated), FormatError) << "a name without its 0";
}

TEST(ResReader, ReadsATruncatedFileAsLessOrNotAtAll) {
  Bytes bytes = ReadFileBytes(VORBIX_RES_FILE);
  std::vector<Resource> all = ParseResFile(bytes);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    // Either outcome is accepted, a FormatError or a shorter list. Length 0 gives an empty list
    // without an error.
    try {
      std::vector<Resource> some = ParseResFile(ByteSpan(bytes.data(), length));
      // Only a cut between two records reads, and then as the records before
      // it; the padding after the last record may be missing.
      ASSERT_LE(some.size(), all.size()) << length;
      // A full list is allowed only when at most 3 bytes are gone, the most that padding can take.
      if (some.size() == all.size()) {
        EXPECT_GT(length + 4, bytes.size()) << length;
      }
      for (std::size_t i = 0; i < some.size(); ++i) EXPECT_EQ(some[i].data, all[i].data);
    } catch (const FormatError&) {
    }
  }
}

TEST(ResReader, RejectsAGroupThatIsNoIconGroup) {
  EXPECT_THROW(ParseGroupIcon(Bytes{0, 0, 2, 0, 1, 0}), FormatError) << "a cursor group";
  // The count promises two entries of 14 bytes each, but the data ends after the first one's width
  // and height.
  EXPECT_THROW(ParseGroupIcon(Bytes{0, 0, 1, 0, 2, 0, 16, 16}), FormatError) << "cut short";
}

}  // namespace
}  // namespace vorbix::testing
