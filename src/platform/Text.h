#pragma once

// The tool's texts are UTF-8; file names are in the file system's encoding.

#include <QFile>
#include <QString>

#include <string>

namespace platform {

inline QString FromUtf8(const std::string &text) { return QString::fromUtf8(text); }
inline QString FromUtf8(const char *text) { return QString::fromUtf8(text ? text : ""); }
inline std::string ToUtf8(const QString &text) { return text.toUtf8().toStdString(); }
inline std::string ToFileName(const QString &path) { return QFile::encodeName(path).toStdString(); }
inline QString FromFileName(const std::string &path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace platform
