// The server profiles in the settings.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/server_profiles.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>

namespace opaltint {

namespace {

// Reads and writes the list of server profiles and the chosen one through QSettings. Loading drops
// entries that findProfileFault objects to, puts in a default profile if none remain, and brings
// the chosen index into range, so callers get at least one profile. Saving replaces the stored
// list as a whole.
const QString kListKey = QStringLiteral("serverProfiles/list");
const QString kChosenKey = QStringLiteral("serverProfiles/chosen");
// This key and the next three are relative to one array entry. Renaming a key orphans the values
// users have already stored under it.
const QString kNameKey = QStringLiteral("name");
const QString kLineLimitKey = QStringLiteral("lineLimit");
const QString kConnectionKey = QStringLiteral("connection");
const QString kCommandKey = QStringLiteral("command");
// The line limit kept before there were profiles; the first profile takes it over.
const QString kFormerLineLimitKey = QStringLiteral("copyInParts/lineLimit");
// The connection is stored as a word, so reordering the enum does not change the meaning of kept
// settings.
const QString kUtf8 = QStringLiteral("utf8");
const QString kLatin1 = QStringLiteral("latin1");

opaltint::ServerProfile defaultProfile(const QSettings& settings)
{
    opaltint::ServerProfile profile;
    profile.name = QCoreApplication::translate("ServerProfiles", "Default").toStdString();
    bool valid = false;
    const qulonglong former = settings.value(kFormerLineLimitKey).toULongLong(&valid);
    // A missing, unreadable or zero limit leaves the one ServerProfile starts with.
    if (valid && former > 0) profile.lineLimit = std::size_t(former);
    return profile;
}

}  // namespace

ServerProfiles loadServerProfiles()
{
    QSettings settings;
    ServerProfiles kept;
    const int count = settings.beginReadArray(kListKey);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        opaltint::ServerProfile profile;
        profile.name = settings.value(kNameKey).toString().toStdString();
        profile.lineLimit = std::size_t(settings.value(kLineLimitKey).toULongLong());
        // Anything but the exact word, a missing value included, counts as Latin-1.
        profile.connection = settings.value(kConnectionKey).toString() == kUtf8 ? opaltint::Connection::Utf8
                                                                                : opaltint::Connection::Latin1;
        profile.commandTemplate = settings.value(kCommandKey).toString().toStdString();
        // A faulty entry is left out of the result only; it stays in the settings until the next
        // save rewrites the list.
        if (!opaltint::findProfileFault(profile)) kept.profiles.push_back(std::move(profile));
    }
    // Must precede the reads below: inside the array their keys would be looked up under the
    // current entry.
    settings.endArray();
    if (kept.profiles.empty()) kept.profiles.push_back(defaultProfile(settings));
    const std::size_t chosen = std::size_t(settings.value(kChosenKey).toULongLong());
    // With three profiles kept, a stored 3 falls back to 0, the first. A missing value reads as 0
    // as well.
    kept.chosen = chosen < kept.profiles.size() ? chosen : 0;
    return kept;
}

void saveServerProfiles(const ServerProfiles& profiles)
{
    QSettings settings;
    // Without this, saving two profiles over five would leave the last three entries behind in the
    // settings.
    settings.remove(kListKey);
    settings.beginWriteArray(kListKey, int(profiles.profiles.size()));
    for (std::size_t i = 0; i < profiles.profiles.size(); ++i) {
        const opaltint::ServerProfile& profile = profiles.profiles[i];
        settings.setArrayIndex(int(i));
        settings.setValue(kNameKey, QString::fromStdString(profile.name));
        settings.setValue(kLineLimitKey, qulonglong(profile.lineLimit));
        settings.setValue(kConnectionKey, profile.connection == opaltint::Connection::Utf8 ? kUtf8 : kLatin1);
        settings.setValue(kCommandKey, QString::fromStdString(profile.commandTemplate));
    }
    settings.endArray();
    // Written after endArray, so the key lands beside the list and not inside its last entry.
    settings.setValue(kChosenKey, qulonglong(profiles.chosen));
}

}  // namespace opaltint
