// View > Show As: the picture as drawn, or as a player sees it on each connection or without
// colours, and the status bar's word of which view shows and how to go back.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "io/connection.h"

class QLabel;
class QStatusBar;

namespace opaltint {

class Canvas;
class CommandTable;

class ShowAs : public QObject {
    Q_OBJECT
public:
    // Adds the group's rows to commands; the note goes into statusBar.
    ShowAs(Canvas& canvas, QStatusBar& statusBar, CommandTable& commands, QObject* parent = nullptr);

    // None: as drawn.
    void show(std::optional<opaltint::PlayerView> view);

    // What the status bar says while view shows; empty for as drawn.
    static QString noteFor(std::optional<opaltint::PlayerView> view);

private:
    Canvas& canvas_;
    CommandTable& commands_;
    QLabel* note_;
};

}  // namespace opaltint
