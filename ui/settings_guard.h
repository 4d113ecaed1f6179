// A settings file that would stop the editor at start, such as a FIFO that waits for a writer
// forever, is left alone: the editor then starts with its defaults and says so once.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace opaltint {

// The folders QSettings reads this program's settings from: the user's configuration folder first,
// then the system's.
QStringList settingsFolders();

// The first settings file that QSettings would read in these folders for organization and
// application (ORGANIZATION/APPLICATION.conf, then ORGANIZATION.conf, in each folder) that is there
// but is not a regular file, links followed; none when every one is a regular file or missing.
std::optional<QString> settingsFileNotRegular(const QStringList& folders, const QString& organization,
                                              const QString& application);

// Sends this run's settings to folder, which starts empty and goes at the end of the run.
void keepSettingsIn(const QString& folder);

// What the status bar says then.
QString settingsLeftAlone(const QString& path);

}  // namespace opaltint
