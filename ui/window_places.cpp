// The windows' places at start.
#include "ui/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <array>

#include "ui/canvas.h"
#include "ui/draw_window.h"
#include "ui/options_window.h"

namespace {

const QString kOptionsPositionKey = QStringLiteral("optionsWindow/position");
const QString kDrawPositionKey = QStringLiteral("drawWindow/position");
const QString kDrawSizeKey = QStringLiteral("drawWindow/size");
const QString kDrawZoomKey = QStringLiteral("drawWindow/zoom");

// Where the drawing window may go once the options window has its place.
struct Arrangement {
    QPoint optionsAt;
    QRect space;  // for the drawing window's frame
    int preferredDrawX;
};

bool fits(QSize inner, QSize room) { return inner.width() <= room.width() && inner.height() <= room.height(); }

bool liesOnAScreen(QRect frame)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* s) { return s->availableGeometry().contains(frame); });
}

// Wayland leaves the places of windows to the compositor: a program can neither read them nor set
// them, so there is nothing to keep for the next start.
bool placesItsWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

int clampedTo(int at, int length, int first, int last) { return std::max(first, std::min(at, last + 1 - length)); }

QMargins frameAround(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

StartLayout startLayout(const StartRoom& start)
{
    const QRect& room = start.room;
    const auto pictureAt = [&](int zoom) { return start.picture.atZoom(zoom).logicalSize(); };

    const QSize usualDrawSize = start.drawChrome + start.usualPictureArea.expandedTo(pictureAt(opaltint::kActualSize));
    const QRect usualOptions = frameAt(start.usualOptionsAt, start.optionsSize, start.frame);
    const QRect usualDraw = frameAt(start.usualDrawAt, usualDrawSize, start.frame);
    if (room.contains(usualOptions) && room.contains(usualDraw) && !usualOptions.intersects(usualDraw))
        return {start.usualOptionsAt, start.usualDrawAt, usualDrawSize, opaltint::kActualSize};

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

    for (auto step = opaltint::kZoomSteps.rbegin(); step != opaltint::kZoomSteps.rend(); ++step) {
        const int zoom = *step;
        if (zoom > opaltint::kActualSize || zoom < kLeastStartZoom) continue;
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

void showWindowsInPlace(OptionsWindow& options, DrawWindow& draw)
{
    const QSettings settings;
    const bool restores = placesItsWindows();
    const bool hasSavedOptionsAt = restores && settings.contains(kOptionsPositionKey);
    const QPoint savedOptionsAt = settings.value(kOptionsPositionKey).toPoint();
    if (hasSavedOptionsAt && liesOnAScreen(QRect(savedOptionsAt, options.size()))) options.move(savedOptionsAt);
    // Shown first, the options window tells how much frame the window system puts around a window.
    options.show();
    const QMargins frame = frameAround(options);
    const bool optionsKept = hasSavedOptionsAt && options.pos() == savedOptionsAt &&
        liesOnAScreen(frameAt(savedOptionsAt, options.size(), frame));

    const QScreen* screen = options.screen() ? options.screen() : QGuiApplication::primaryScreen();
    const StartLayout layout = startLayout(
        {screen->availableGeometry(), frame, options.size(), OptionsWindow::kPosition, DrawWindow::kPosition,
         draw.chromeSize(), DrawWindow::kPictureArea, draw.canvas()->pictureGeometry().atZoom(opaltint::kActualSize)});
    if (!optionsKept) options.move(layout.optionsAt);

    const QPoint savedDrawAt = settings.value(kDrawPositionKey).toPoint();
    const QSize savedDrawSize = settings.value(kDrawSizeKey).toSize();
    const int savedZoom = settings.value(kDrawZoomKey, opaltint::kActualSize).toInt();
    // Only what the window can show: a zoom step, and a size no smaller than the window can be.
    const bool zoomShown =
        std::find(opaltint::kZoomSteps.begin(), opaltint::kZoomSteps.end(), savedZoom) != opaltint::kZoomSteps.end();
    const QSize least = draw.minimumSizeHint();
    const bool drawKept = restores && settings.contains(kDrawPositionKey) && savedDrawSize.width() >= least.width() &&
        savedDrawSize.height() >= least.height() && zoomShown &&
        liesOnAScreen(frameAt(savedDrawAt, savedDrawSize, frame));
    if (drawKept) {
        draw.setZoom(savedZoom);
        draw.resize(savedDrawSize);
        draw.move(savedDrawAt);
    } else {
        draw.setZoom(layout.zoom);
        draw.resize(layout.drawSize);
        draw.move(layout.drawAt);
    }
    draw.show();
}

void rememberWindowPlaces(const OptionsWindow& options, const DrawWindow& draw)
{
    if (!placesItsWindows()) return;
    QSettings settings;
    settings.setValue(kOptionsPositionKey, options.pos());
    // A maximised or minimised window keeps the place it had before.
    if (draw.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    settings.setValue(kDrawPositionKey, draw.pos());
    settings.setValue(kDrawSizeKey, draw.size());
    settings.setValue(kDrawZoomKey, draw.zoom());
}
