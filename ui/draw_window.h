// The drawing window: the picture in a scroll area, the menus, and a status bar for the program's
// own messages, the cell under the pointer and the zoom.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QMargins>
#include <functional>

class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;

namespace opaltint {

class Canvas;

class Document;
class SharedBrush;
class SharedLook;

class DrawWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QPoint kPosition{42, 476};
    // The picture's area when the window opens where there is room, grown where the grid needs more.
    static constexpr QSize kPictureArea{844, 576};

    DrawWindow(Document& document, SharedBrush& brush, const SharedLook& look);

    Canvas* canvas() const { return canvas_; }
    QScrollArea* pictureArea() const { return pictureArea_; }

    // Asked before the window closes; the window stays open when it answers false.
    void setCloseGuard(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

    void showMessage(const QString& text);
    // Clears the status bar if it still shows this message.
    void withdrawMessage(const QString& text);
    // Scrolls to the picture's top-left corner, where a picture just opened is looked at first.
    void showTopLeft();
    // A wheel turned by this angle with Shift held.
    void scrollSideways(int angle);

    // What the window's inside holds besides the picture area: the menu bar and the status bar.
    QSize chromeSize();

    // Puts the bar in a row of its own under the tool bars. Shown, it does not take its row from
    // the picture: the window grows by the row where its screen has room, and gives it back when
    // the bar is hidden again.
    void addRowBar(QToolBar* bar);

    int zoom() const;
    // Zooms keeping the middle of the view in place; around a point of the view for zoomAround.
    void setZoom(int zoom);
    void zoomAround(int zoom, QPointF viewPoint);
    void zoomIn();
    void zoomOut();
    // The largest step at which the whole picture shows in the window as it is.
    void fitToWindow();

signals:
    void zoomChanged(int zoom);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTitle();
    void showZoom(int zoom);
    void showPointerCell();
    void layOutPicture();
    void growToShowPicture();
    void keepPictureAreaFor(QToolBar* bar, bool shown);
    // Draws the picture in the look's new font at once, and grows to show all of it where the screen has room.
    void showDrawingFont();

    Document& document_;
    QScrollArea* pictureArea_;
    Canvas* canvas_;
    QLabel* pointerCell_;  // the cell under the pointer or the cell cursor, beside the messages
    QLabel* zoomLabel_;
    std::function<bool()> mayClose_;
    QHash<QToolBar*, int> grownForBar_;  // the height the window grew by when each row bar showed
};

}  // namespace opaltint
