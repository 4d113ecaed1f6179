// The settings files' guard at start.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings_guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>

namespace opaltint {

// Looks through the configuration folders for a settings file that exists without being a regular
// one, and can point QSettings at another folder instead. The search stops at its first hit, so
// the order of the folders decides which file is reported. keepSettingsIn() has to run before the
// first QSettings is made, because a new path leaves existing objects as they are.
QStringList settingsFolders()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString system = QLibraryInfo::path(QLibraryInfo::SettingsPath);
    if (!folders.contains(system)) folders << system;
    return folders;
}

std::optional<QString> settingsFileNotRegular(const QStringList& folders, const QString& organization,
                                              const QString& application)
{
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : {organization + QLatin1Char('/') + application, organization}) {
            // QFileInfo looks with stat(), which never opens the file: a FIFO is not waited on here.
            const QFileInfo file(dir.filePath(name + QStringLiteral(".conf")));
            // A directory of that name is reported too, while a link whose target is gone counts
            // as missing.
            if (file.exists() && !file.isFile()) return file.filePath();
        }
    }
    return std::nullopt;
}

void keepSettingsIn(const QString& folder)
{
    // A pair of format and scope left out here would still use its usual folder.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, folder);
}

QString settingsLeftAlone(const QString& path)
{
    return QCoreApplication::translate("Settings",
                                       "%1 is not a regular file, so it is left alone: OpalTint starts "
                                       "with its defaults and keeps no settings this time.")
        .arg(path);
}

}  // namespace opaltint
