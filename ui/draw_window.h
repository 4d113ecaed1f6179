// The drawing window: the picture, the menus and a status bar for the program's own messages.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <functional>

class Canvas;
class QLabel;
class QMenu;

namespace opaltint {
class Document;
class SharedBrush;
}  // namespace opaltint

class DrawWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QPoint kPosition{42, 476};
    // The picture's area when the window opens, grown where the grid needs more.
    static constexpr QSize kPictureArea{844, 576};

    DrawWindow(opaltint::Document& document, opaltint::SharedBrush& brush);

    Canvas* canvas() const { return canvas_; }

    // Asked before the window closes; the window stays open when it answers false.
    void setCloseGuard(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

    void showMessage(const QString& text);

    // Opens where a smaller screen still shows it whole, at the usual place where there is room;
    // frame is what the window system will add around it, while it is not yet known.
    void placeOnScreen(QMargins frame = {});

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showTitle();
    void showPointerCell();

    opaltint::Document& document_;
    Canvas* canvas_;
    QLabel* pointerCell_;  // the cell under the pointer, beside the messages
    std::function<bool()> mayClose_;
};
