// vorbix.qrc, compiled into this test as the program will compile it.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include "tests/resources/byte_reader.h"

namespace vorbix::testing {
namespace {

// A resource that cannot be opened reads as empty, so the caller must rule out an empty result
// before comparing.
QByteArray ReadResource(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

TEST(QtResources, CarryTheAboutPictureAsCommitted) {
  Bytes committed = ReadFileBytes(VORBIX_ABOUT_PICTURE);
  QByteArray inside = ReadResource(":/about.png");
  ASSERT_FALSE(inside.isEmpty());
  // Compares the file's bytes, not its pixels, so a picture encoded anew fails even if it looks
  // the same.
  EXPECT_EQ(Bytes(inside.begin(), inside.end()), committed);
}

TEST(QtResources, CarryAWindowIconOfAtLeast32Pixels) {
  QImage icon(":/icon.png");
  ASSERT_FALSE(icon.isNull());
  EXPECT_GE(icon.width(), 32);
  EXPECT_EQ(icon.width(), icon.height());
  EXPECT_TRUE(icon.hasAlphaChannel());
}

TEST(QtResources, CarryEveryIconSize) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // The size is part of the resource name, e.g. ":/icons/16.png"; the first one missing ends the
    // test.
    QImage icon(QString(":/icons/%1.png").arg(size));
    ASSERT_FALSE(icon.isNull()) << size;
    EXPECT_EQ(icon.size(), QSize(size, size));
  }
}

}  // namespace
}  // namespace vorbix::testing
