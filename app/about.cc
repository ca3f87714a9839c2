#include "app/about.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QVariant>
#include <stdexcept>

#include "ui_tformabout.h"

namespace vorbix {
namespace {

QString& PicturePathForTesting() {
  static QString path;
  return path;
}

// The picture at `path`, decoded in full now, so that a damaged one stops
// the window from being built instead of showing an empty control.
QPixmap ReadPicture(const QString& path) {
  QImageReader reader(path);
  const QImage image = reader.read();
  if (image.isNull()) {
    throw std::runtime_error("Cannot read the picture " + path.toStdString() + ": " +
                             reader.errorString().toStdString());
  }
  return QPixmap::fromImage(image);
}

}  // namespace

Tformabout* formabout = nullptr;

void SetAboutPicturePathForTesting(const QString& path) { PicturePathForTesting() = path; }

void Tformabout::ReadLayout() {
  Ui::Tformabout layout;
  layout.setupUi(this);
  BitBtn1 = layout.BitBtn1;
  Image1 = layout.Image1;
  Label1 = layout.Label1;

  const QString& override_path = PicturePathForTesting();
  Image1->setPixmap(ReadPicture(override_path.isEmpty() ? Image1->property("picture").toString()
                                                        : override_path));
  // The label takes the size of its text in the font it is drawn with.
  Label1->adjustSize();
}

}  // namespace vorbix
