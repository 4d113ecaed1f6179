// A path as the file functions of io/ take it: in the local file system's encoding.
#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace opaltint {

inline std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace opaltint
