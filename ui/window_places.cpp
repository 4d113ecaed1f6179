// The windows' places at start.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <optional>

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

// The room of the screen that a frame lies on most; none where it lies on no screen.
std::optional<QRect> roomAround(QRect frame)
{
    std::optional<QRect> room;
    qint64 most = 0;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect common = s->availableGeometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > most) {
            most = area;
            room = s->availableGeometry();
        }
    }
    return room;
}

// Wayland leaves the places of windows to the compositor: a program can neither read them nor set
// them, so there is nothing to keep for the next start.
bool placesItsWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// What each side of either frame is at most.
QMargins largerOf(QMargins a, QMargins b)
{
    return QMargins(std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
                    std::max(a.bottom(), b.bottom()));
}

// Places both windows before they show, counting no frame, and again once the window system has
// said what its frames are: a window manager frames a window only after it has shown, and a frame
// left out puts a title bar above the screen or a status bar below it.
class StartPlaces : public QObject {
public:
    StartPlaces(OptionsWindow& options, DrawWindow& draw) : QObject(&draw), options_(options), draw_(draw)
    {
        const QSettings settings;
        const bool restores = placesItsWindows();
        savedOptionsAt_ = settings.value(kOptionsPositionKey).toPoint();
        optionsKept_ = restores && settings.contains(kOptionsPositionKey) &&
            roomAround(QRect(savedOptionsAt_, options.size())).has_value();

        savedDrawAt_ = settings.value(kDrawPositionKey).toPoint();
        savedDrawSize_ = settings.value(kDrawSizeKey).toSize();
        savedZoom_ = settings.value(kDrawZoomKey, kActualSize).toInt();
        // Only what the window can show: a zoom step, and a size no smaller than the window can be.
        const bool zoomShown = std::find(kZoomSteps.begin(), kZoomSteps.end(), savedZoom_) != kZoomSteps.end();
        const QSize least = draw.minimumSizeHint();
        drawKept_ = restores && settings.contains(kDrawPositionKey) && savedDrawSize_.width() >= least.width() &&
            savedDrawSize_.height() >= least.height() && zoomShown &&
            roomAround(QRect(savedDrawAt_, savedDrawSize_)).has_value();
    }

    void show()
    {
        place(QMargins());
        options_.show();
        draw_.show();
        if (!placesItsWindows()) return;
        options_.installEventFilter(this);
        draw_.installEventFilter(this);
        placeForFrames();  // where the window system frames windows at once
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Moved out of the event: a window moved while it handles one would get the next one first.
        if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize)
            QMetaObject::invokeMethod(this, &StartPlaces::placeForFrames, Qt::QueuedConnection);
        return false;
    }

private:
    void placeForFrames()
    {
        const QMargins options = frameAround(options_);
        const QMargins draw = frameAround(draw_);
        // Again whenever either window's own frame becomes known: a window moved before its frame was
        // known was placed by its inside, and its frame lies off by the frame's width.
        if (options != optionsFrame_ || draw != drawFrame_) {
            optionsFrame_ = options;
            drawFrame_ = draw;
            place(largerOf(options, draw));
        }
        // Each window framed: its frame will stay what it is.
        if (!options.isNull() && !draw.isNull()) {
            options_.removeEventFilter(this);
            draw_.removeEventFilter(this);
        }
    }

    void place(QMargins frame)
    {
        const QScreen* screen = options_.screen() ? options_.screen() : QGuiApplication::primaryScreen();
        const StartLayout layout = startLayout(
            {screen->availableGeometry(), frame, options_.size(), OptionsWindow::kPosition, DrawWindow::kPosition,
             draw_.chromeSize(), DrawWindow::kPictureArea, draw_.canvas()->pictureGeometry().atZoom(kActualSize)});
        // A kept place as far inside its screen as it must be for the whole frame to show.
        const auto keptInside = [&](QPoint at, QSize size) {
            const QRect kept = frameAt(at, size, frame);
            return pulledInside(kept, roomAround(kept).value_or(screen->availableGeometry()));
        };
        moveFrameTo(options_, optionsKept_ ? keptInside(savedOptionsAt_, options_.size()).topLeft() : layout.optionsAt);
        if (drawKept_) {
            const QRect kept = keptInside(savedDrawAt_, savedDrawSize_);
            draw_.setZoom(savedZoom_);
            draw_.resize(kept.size().shrunkBy(frame));
            moveFrameTo(draw_, kept.topLeft());
        } else {
            draw_.setZoom(layout.zoom);
            draw_.resize(layout.drawSize);
            moveFrameTo(draw_, layout.drawAt);
        }
    }

    OptionsWindow& options_;
    DrawWindow& draw_;
    bool optionsKept_ = false;
    bool drawKept_ = false;
    QPoint savedOptionsAt_;
    QPoint savedDrawAt_;
    QSize savedDrawSize_;
    int savedZoom_ = kActualSize;
    QMargins optionsFrame_;  // each window's frame when they were last placed
    QMargins drawFrame_;
};

}  // namespace

void showWindowsInPlace(OptionsWindow& options, DrawWindow& draw) { (new StartPlaces(options, draw))->show(); }

void rememberWindowPlaces(const OptionsWindow& options, const DrawWindow& draw)
{
    if (!placesItsWindows()) return;
    QSettings settings;
    settings.setValue(kOptionsPositionKey, framePosition(options));
    // A maximised or minimised window keeps the place it had before.
    if (draw.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    settings.setValue(kDrawPositionKey, framePosition(draw));
    settings.setValue(kDrawSizeKey, draw.size());
    settings.setValue(kDrawZoomKey, draw.zoom());
}

}  // namespace opaltint
