#include "gui/application_title.h"

namespace vorbix::gui {

QString TitleFromExecutablePath(const QString& executable_path) {
  QString name = executable_path.mid(executable_path.lastIndexOf(u'/') + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot >= 0) name.truncate(dot);
  return name;
}

}  // namespace vorbix::gui
