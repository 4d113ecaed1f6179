// The start layout.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>

namespace opaltint {

namespace {

// Where the drawing window may go once the options window has its place.
struct Arrangement {
    QPoint optionsAt;
    QRect space;  // for the drawing window's frame
    int preferredDrawX;
};

bool fits(QSize inner, QSize room) { return inner.width() <= room.width() && inner.height() <= room.height(); }

}  // namespace

int clampedTo(int at, int length, int first, int last) { return std::max(first, std::min(at, last + 1 - length)); }

QRect pulledInside(QRect frame, QRect room)
{
    const QSize size = frame.size().boundedTo(room.size());
    return QRect(QPoint(clampedTo(frame.left(), size.width(), room.left(), room.right()),
                        clampedTo(frame.top(), size.height(), room.top(), room.bottom())),
                 size);
}

// Asked of the window itself, not of the widget: the widget learns of a frame only when the window
// moves, and a window the window system frames where it stands never moves.
QMargins frameAround(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QSize roomOnScreenOf(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry().size().shrunkBy(frameAround(window));
}

void growWithinScreen(QWidget& window, QSize wanted)
{
    const QSize grown = window.size().expandedTo(wanted.boundedTo(roomOnScreenOf(window)));
    if (grown == window.size()) return;
    window.resize(grown);
    // Before it shows, the window system (or a dialog's own placing) puts it on the screen.
    if (window.isVisible()) pullInsideScreen(window);
}

void pullInsideScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QMargins frame = frameAround(window);
    const QRect inside =
        pulledInside(QRect(framePosition(window), window.size().grownBy(frame)), screen->availableGeometry());
    if (inside.size() != window.size().grownBy(frame)) window.resize(inside.size().shrunkBy(frame));
    moveFrameTo(window, inside.topLeft());
}

QPoint framePosition(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle && window.isVisible() ? handle->framePosition() : window.pos();
}

void moveFrameTo(QWidget& window, QPoint at)
{
    QWindow* handle = window.windowHandle();
    if (handle && window.isVisible()) {
        handle->setFramePosition(at);
    } else {
        window.move(at);
    }
}

StartLayout startLayout(const StartRoom& start)
{
    const QRect& room = start.room;
    const auto pictureAt = [&](int zoom) { return start.picture.atZoom(zoom).logicalSize(); };

    const QSize usualDrawSize = start.drawChrome + start.usualPictureArea.expandedTo(pictureAt(kActualSize));
    const QRect usualOptions = frameAt(start.usualOptionsAt, start.optionsSize, start.frame);
    const QRect usualDraw = frameAt(start.usualDrawAt, usualDrawSize, start.frame);
    if (room.contains(usualOptions) && room.contains(usualDraw) && !usualOptions.intersects(usualDraw))
        return {start.usualOptionsAt, start.usualDrawAt, usualDrawSize, kActualSize};

    // The options window at the top of the screen; the drawing window below it, or beside it.
    const QSize optionsFrame = start.optionsSize.grownBy(start.frame);
    const QPoint top(clampedTo(start.usualOptionsAt.x(), optionsFrame.width(), room.left(), room.right()), room.top());
    const std::array arrangements{
        Arrangement{top, QRect(QPoint(room.left(), room.top() + optionsFrame.height()), room.bottomRight()),
                    start.usualDrawAt.x()},
        Arrangement{room.topLeft(), QRect(QPoint(room.left() + optionsFrame.width(), room.top()), room.bottomRight()),
                    room.left() + optionsFrame.width()},
    };
    const auto pictureRoom = [&](const Arrangement& a) {
        return (a.space.size().shrunkBy(start.frame) - start.drawChrome).expandedTo(QSize(0, 0));
    };
    const auto layoutIn = [&](const Arrangement& a, QSize pictureArea, int zoom) {
        const QSize drawSize = start.drawChrome + pictureArea;
        const int width = drawSize.grownBy(start.frame).width();
        const QPoint drawAt(clampedTo(a.preferredDrawX, width, a.space.left(), a.space.right()), a.space.top());
        return StartLayout{a.optionsAt, drawAt, drawSize, zoom};
    };

    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
        const int zoom = *step;
        if (zoom > kActualSize || zoom < kLeastStartZoom) continue;
        for (const Arrangement& a : arrangements) {
            const QSize picture = pictureAt(zoom);
            if (!fits(picture, pictureRoom(a))) continue;
            return layoutIn(a, picture.expandedTo(start.usualPictureArea).boundedTo(pictureRoom(a)), zoom);
        }
    }
    // Not even at the least zoom: the arrangement with the larger picture area, its scroll bars
    // reaching the rest.
    const auto area = [&](const Arrangement& a) { return qint64(pictureRoom(a).width()) * pictureRoom(a).height(); };
    const Arrangement& larger = area(arrangements[1]) > area(arrangements[0]) ? arrangements[1] : arrangements[0];
    return layoutIn(larger, pictureRoom(larger), kLeastStartZoom);
}

}  // namespace opaltint
