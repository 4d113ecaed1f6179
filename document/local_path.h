// A path as the file functions of io/ take it: in the local file system's encoding.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <string>

namespace opaltint {

inline std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The name as people read it; bytes that are not UTF-8 show as replacement characters.
inline QString shownPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// The path from the root, so that it names the same file whatever the working folder is later;
// "." and ".." are taken away as a shell takes them. Empty stays empty.
inline std::string absoluteLocalPath(const std::string& path)
{
    if (path.empty()) return path;
    std::error_code unknownFolder;  // the working folder has gone: the path stays as it is
    const std::filesystem::path absolute = std::filesystem::absolute(path, unknownFolder);
    return unknownFolder ? path : absolute.lexically_normal().string();
}

}  // namespace opaltint
