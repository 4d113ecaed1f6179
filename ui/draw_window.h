// The drawing window: shows the picture, paints a cell per click, takes typed characters.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <optional>

#include "model/grid.h"
#include "render/cell_renderer.h"

class Tdraw : public QWidget {
    Q_OBJECT
public:
    static constexpr QPoint kPosition{42, 476};
    static constexpr QSize kSize{844, 576};

    Tdraw();

    // What the window shows, kept off screen; every paint is a copy of it.
    QImage BackBuffer;
    opaltint::Grid Grid;

    int CellWidth() const { return renderer_.cellSize().width(); }
    int CellHeight() const { return renderer_.cellSize().height(); }

    // The cell (column, row) under a point of the client area; may lie beyond the grid.
    std::optional<QPoint> PixelToCell(int x, int y) const;

    // Renders one cell into the back buffer and has the window show it.
    void DrawCell(int column, int row);

    // Renders every cell and the border into the back buffer and shows it.
    void RedrawAll();

    const QFont& drawingFont() const { return renderer_.font(); }
    void setDrawingFont(const QFont& font);
    QColor backgroundColor() const;
    void setBackgroundColor(QColor color);

    // The event handlers; the Qt events below only pass their arguments on.
    void FormCreate();
    void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void FormKeyPress(const QString& text);
    void FormResize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;  // Tab is a character here, not a focus move

private:
    opaltint::PaletteColors currentColors() const;

    opaltint::CellRenderer renderer_;
};
