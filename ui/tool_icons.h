// The icons of the drawing tools, of Mirror and of the channels: the desktop theme's where it has one, otherwise the
// program's own, drawn at whatever size the tool bar or the menu asks for.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace opaltint {

enum class ToolIcon {
    Paint,
    Text,
    Line,
    Rectangle,
    FilledRectangle,
    Ellipse,
    FilledEllipse,
    Fill,
    Pick,
    Select,
    Mirror,
    CharacterChannel,
    ForegroundChannel,
    BackgroundChannel,
};

// The icon theme's name for the tool's icon; empty where themes have none.
QString themeIconName(ToolIcon icon);

QIcon toolIcon(ToolIcon icon);  // the theme's, else ownToolIcon
QIcon ownToolIcon(ToolIcon icon);

}  // namespace opaltint
