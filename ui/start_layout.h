// Where the two windows go at start, worked out from the room a screen has: pure geometry, with
// no window in it, and the frame helpers that placing and growing a window share.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "render/picture_geometry.h"

class QWidget;

namespace opaltint {

// What the start layout is made from. Positions are those of the windows' frames, sizes those of
// their insides (what the window system's frame goes around).
struct StartRoom {
    QRect room;  // the screen's available geometry
    QMargins frame;  // what the window system adds around each window
    QSize optionsSize;
    QPoint usualOptionsAt;
    QPoint usualDrawAt;
    QSize drawChrome;  // the drawing window's inside less its picture area: menu bar, status bar
    QSize usualPictureArea;  // the picture area when there is room, grown where the picture needs more
    PictureGeometry picture;  // the picture at 100 %; its zoom steps give the smaller sizes
};

struct StartLayout {
    QPoint optionsAt;
    QPoint drawAt;
    QSize drawSize;
    int zoom = kActualSize;

    bool operator==(const StartLayout&) const = default;
};

// The least the picture is zoomed down to at start so that it fits beside the options window.
inline constexpr int kLeastStartZoom = 50;

// The usual places where both windows fit there whole and apart. Otherwise the options window goes
// to the top of the screen and the drawing window below it or beside it, whichever shows the picture
// larger, at the largest zoom step from 100 % down to kLeastStartZoom at which it shows whole. Where
// even that does not fit, the drawing window takes the room left and its scroll bars reach the rest.
StartLayout startLayout(const StartRoom& start);

// Each window's frame at a place with an inside size.
inline QRect frameAt(QPoint at, QSize inside, QMargins frame) { return QRect(at, inside.grownBy(frame)); }

// What the window system puts around a shown window, as far as it has said yet: none before.
QMargins frameAround(const QWidget& window);

// Where a window's frame is: its top left corner, as the window system knows it now.
QPoint framePosition(const QWidget& window);

// Moves a window so that its frame's top left corner goes to at. Before it shows, the window system
// puts the frame there once it knows it; after, the frame it has reported counts.
void moveFrameTo(QWidget& window, QPoint at);

// Where a span of length starting near at goes to lie within first..last, as far as it can.
int clampedTo(int at, int length, int first, int last);

// The most that a window beside this one may be inside its frame to show whole on this one's
// screen: the window system's frames are alike.
QSize roomOnScreenOf(const QWidget& window);

// Moves a shown window where its whole frame lies on its screen, made smaller where it is larger.
void pullInsideScreen(QWidget& window);

// Grows a window towards wanted (inside its frame) as far as its screen has room, and, once it
// shows, moves it where its whole frame lies on that screen. It never shrinks.
void growWithinScreen(QWidget& window, QSize wanted);

// A frame moved the least to lie inside room, and made smaller where it is larger than room.
QRect pulledInside(QRect frame, QRect room);

}  // namespace opaltint
