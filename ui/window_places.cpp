// The windows' places at start.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "ui/canvas.h"
#include "ui/draw_window.h"
#include "ui/options_window.h"
#include "ui/start_layout.h"

namespace opaltint {

namespace {

const QString kOptionsPositionKey = QStringLiteral("optionsWindow/position");
const QString kDrawPositionKey = QStringLiteral("drawWindow/position");
const QString kDrawSizeKey = QStringLiteral("drawWindow/size");
const QString kDrawZoomKey = QStringLiteral("drawWindow/zoom");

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
         draw.chromeSize(), DrawWindow::kPictureArea, draw.canvas()->pictureGeometry().atZoom(kActualSize)});
    if (!optionsKept) options.move(layout.optionsAt);

    const QPoint savedDrawAt = settings.value(kDrawPositionKey).toPoint();
    const QSize savedDrawSize = settings.value(kDrawSizeKey).toSize();
    const int savedZoom = settings.value(kDrawZoomKey, kActualSize).toInt();
    // Only what the window can show: a zoom step, and a size no smaller than the window can be.
    const bool zoomShown = std::find(kZoomSteps.begin(), kZoomSteps.end(), savedZoom) != kZoomSteps.end();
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

}  // namespace opaltint
