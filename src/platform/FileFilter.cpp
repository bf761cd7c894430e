/*
 * Converts a filter string to Qt's form by splitting it into pairs.
 */
#include "platform/FileFilter.h"

#include "platform/Text.h"

namespace platform {

QStringList NameFiltersOf(const std::string &filter) {
  const QStringList fields = FromUtf8(filter).split(QLatin1Char('|'));
  QStringList nameFilters;
  // "Text|*.txt;*.ini||" gives "Text (*.txt *.ini)" and stops at the empty third field.
  for (qsizetype index = 0; index + 1 < fields.size() && !fields[index].isEmpty(); index += 2) {
    QString patterns = fields[index + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    nameFilters.append(fields[index] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return nameFilters;
}

} // namespace platform
