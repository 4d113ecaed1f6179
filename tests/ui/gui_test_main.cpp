// Runs the GUI tests inside the editor's own application object, on an offscreen screen of a
// known size: OPALTINT_TEST_SCREEN as WIDTHxHEIGHT, else 1600x1300, the end-to-end X server's.
// OPALTINT_TEST_SECOND_SCREEN_RATIO adds a second screen of that size right of the first, with that
// device pixel ratio.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/application.h"

namespace {

const char* const kDefaultScreen = "1600x1300";

// The offscreen platform takes its screens from a file.
bool useOffscreenScreen(const QTemporaryDir& folder)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return true;  // a platform of the caller's own
    const QString size = qEnvironmentVariable("OPALTINT_TEST_SCREEN", QString::fromLatin1(kDefaultScreen));
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(size);
    if (!match.hasMatch() || !folder.isValid()) return false;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly)) return false;
    const QString screen = QStringLiteral(R"({"name": "%1", "x": %2, "y": 0, "width": %3, "height": %4, "dpr": %5})");
    const QString width = match.captured(1);
    const QString height = match.captured(2);
    QStringList screens{screen.arg("test", "0", width, height, "1")};
    const QString secondRatio = qEnvironmentVariable("OPALTINT_TEST_SECOND_SCREEN_RATIO");
    if (!secondRatio.isEmpty()) screens << screen.arg("second", width, width, height, secondRatio);
    config.write(QStringLiteral(R"({"screens": [%1]})").arg(screens.join(',')).toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir folder;
    if (!useOffscreenScreen(folder)) {
        fprintf(stderr, "OPALTINT_TEST_SCREEN must be WIDTHxHEIGHT\n");
        return 2;
    }
    // Settings (recent files, window places) go to a test folder, never the user's, and to one of
    // this run's own: test runs side by side must not clear each other's.
    QStandardPaths::setTestModeEnabled(true);
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder.filePath(QStringLiteral("settings")));
    opaltint::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
