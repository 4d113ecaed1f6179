// The offer at start of the unsaved changes that editors no longer running left behind.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace opaltint {

class DrawWindow;
class FileCommands;

class Document;
class LeftRecoveryCopy;
class RecoveryKeeper;

class RecoveryPrompt : public QObject {
    Q_OBJECT
public:
    // The copies are looked for in folder; a recovered one first sets the open picture aside
    // through files, and then goes into keeper's own copy.
    RecoveryPrompt(Document& document, RecoveryKeeper& keeper, FileCommands& files, DrawWindow& draw,
                   const QString& folder);

    // Offers the copies one after another.
    void offerRecovery();

    // What the status bar says when a recovery copy could not be written.
    static QString copyNotWritten(const QString& reason);

private:
    void offerLeftCopy(LeftRecoveryCopy& copy);

    Document& document_;
    RecoveryKeeper& keeper_;
    FileCommands& files_;
    DrawWindow& draw_;
    QString folder_;
};

}  // namespace opaltint
