// The tool icons. The program's own are drawn on a 16 x 16 design grid and scaled, so they stay
// sharp in a menu, a tool bar and on a screen of any pixel density.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tool_icons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace opaltint {

namespace {

constexpr qreal kDesignSize = 16;
const QColor kPaintColor(0xE8, 0xA3, 0x17);  // what a tool puts down: an amber that reads on light and dark
constexpr qreal kStroke = 1.4;

// A small capital A in the middle of the design grid.
void drawLetter(QPainter& p, const QColor& color)
{
    p.save();
    p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{4.5, 12.0}, {8.0, 4.0}, {11.5, 12.0}});
    p.drawLine(QPointF(6.0, 9.0), QPointF(10.0, 9.0));
    p.restore();
}

void drawIcon(QPainter& p, ToolIcon icon, const QColor& ink)
{
    const QPen pen(ink, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case ToolIcon::Paint: {  // a pencil, writing towards the lower left
        const QPolygonF body{{10.5, 2.0}, {14.0, 5.5}, {6.0, 13.5}, {2.5, 10.0}};
        p.setBrush(kPaintColor);
        p.drawPolygon(body);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF{{2.5, 10.0}, {6.0, 13.5}, {1.5, 14.5}});
        p.drawLine(QPointF(9.0, 3.5), QPointF(12.5, 7.0));
        break;
    }
    case ToolIcon::Text:  // a capital A
        p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{2.5, 14.0}, {8.0, 2.0}, {13.5, 14.0}});
        p.drawLine(QPointF(4.8, 9.5), QPointF(11.2, 9.5));
        break;
    case ToolIcon::Line:  // a slanting line with its two ends marked
        p.drawLine(QPointF(3.5, 12.5), QPointF(12.5, 3.5));
        p.setBrush(kPaintColor);
        p.drawRect(QRectF(1.5, 10.5, 4, 4));
        p.drawRect(QRectF(10.5, 1.5, 4, 4));
        break;
    case ToolIcon::Rectangle:
        p.drawRect(QRectF(2.0, 3.5, 12, 9));
        break;
    case ToolIcon::FilledRectangle:
        p.setBrush(kPaintColor);
        p.drawRect(QRectF(2.0, 3.5, 12, 9));
        break;
    case ToolIcon::Ellipse:
        p.drawEllipse(QRectF(1.5, 3.5, 13, 9));
        break;
    case ToolIcon::FilledEllipse:
        p.setBrush(kPaintColor);
        p.drawEllipse(QRectF(1.5, 3.5, 13, 9));
        break;
    case ToolIcon::Fill: {  // a bucket with its handle, brimming with paint, a drop running over
        p.drawArc(QRectF(3.0, 1.0, 8.0, 9.0), 0, 180 * 16);
        QPainterPath bucket;
        bucket.moveTo(2.5, 6.0);
        bucket.lineTo(3.8, 14.0);
        bucket.lineTo(10.2, 14.0);
        bucket.lineTo(11.5, 6.0);
        p.drawPath(bucket);
        p.setBrush(kPaintColor);
        p.drawEllipse(QRectF(2.5, 4.5, 9, 3));
        p.drawEllipse(QRectF(12.0, 7.0, 2.6, 3.6));
        break;
    }
    case ToolIcon::Pick: {  // an eyedropper, its tip at the lower left
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 12.5), QPointF(9.5, 6.5));
        p.setPen(pen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(11.5, 4.5), 2.5, 2.5);
        p.drawLine(QPointF(8.0, 5.0), QPointF(11.0, 8.0));
        p.setBrush(kPaintColor);
        p.drawEllipse(QPointF(2.5, 13.5), 1.3, 1.3);
        break;
    }
    case ToolIcon::Select: {  // a dashed rectangle with a block of paint in its corner
        p.setBrush(kPaintColor);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(2.0, 2.0, 6.0, 5.0));
        p.setPen(QPen(ink, 1.2, Qt::DashLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.0, 2.0, 12.0, 12.0));
        break;
    }
    case ToolIcon::Mirror:  // a shape and its mirror image about a dashed axis
        p.setBrush(ink);
        p.drawPolygon(QPolygonF{{6.5, 3.0}, {6.5, 13.0}, {1.5, 13.0}});
        p.setBrush(kPaintColor);
        p.drawPolygon(QPolygonF{{9.5, 3.0}, {9.5, 13.0}, {14.5, 13.0}});
        p.setPen(QPen(ink, 1.0, Qt::DashLine));
        p.drawLine(QPointF(8.0, 0.5), QPointF(8.0, 15.5));
        break;
    case ToolIcon::CharacterChannel:  // a cell's outline with its character in it
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        drawLetter(p, ink);
        break;
    case ToolIcon::ForegroundChannel:  // the character in paint
        drawLetter(p, kPaintColor);
        break;
    case ToolIcon::BackgroundChannel:  // the cell in paint behind the character
        p.setBrush(kPaintColor);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        drawLetter(p, ink);
        break;
    }
}

class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(ToolIcon icon) : icon_(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        painter->scale(side / kDesignSize, side / kDesignSize);
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        // The text colour of the desktop's palette, so the icon reads on light and dark themes alike.
        const QPalette palette = QGuiApplication::palette();
        drawIcon(*painter, icon_,
                 palette.color(mode == QIcon::Selected ? QPalette::HighlightedText : QPalette::WindowText));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap = this->pixmap(size * scale, mode, state);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(icon_); }
    QString key() const override { return QStringLiteral("OpalTintDrawnIcon"); }

private:
    ToolIcon icon_;
};

}  // namespace

QString themeIconName(ToolIcon icon)
{
    switch (icon) {
    case ToolIcon::Paint:
        return QStringLiteral("draw-freehand");
    case ToolIcon::Text:
        return QStringLiteral("draw-text");
    case ToolIcon::Line:
        return QStringLiteral("draw-line");
    case ToolIcon::Rectangle:
        return QStringLiteral("draw-rectangle");
    case ToolIcon::FilledRectangle:
    case ToolIcon::FilledEllipse:
        return {};  // no theme names one
    case ToolIcon::Ellipse:
        return QStringLiteral("draw-ellipse");
    case ToolIcon::Fill:
        return QStringLiteral("fill-color");
    case ToolIcon::Pick:
        return QStringLiteral("color-picker");
    case ToolIcon::Select:
        return QStringLiteral("edit-select");
    case ToolIcon::Mirror:
        return QStringLiteral("object-flip-horizontal");
    case ToolIcon::CharacterChannel:
    case ToolIcon::ForegroundChannel:
    case ToolIcon::BackgroundChannel:
        return {};  // no theme names one
    }
    return {};
}

QIcon ownToolIcon(ToolIcon icon) { return QIcon(new DrawnIconEngine(icon)); }

QIcon toolIcon(ToolIcon icon) { return QIcon::fromTheme(themeIconName(icon), ownToolIcon(icon)); }

}  // namespace opaltint
