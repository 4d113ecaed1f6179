// Shared ground for the GUI tests: the real windows, clicks on cells, and answers to modal dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "tests/printers.h"
#include "ui/draw_window.h"
#include "ui/options_window.h"
#include "ui/startup.h"
#include "ui/swatch.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Runs act on the next modal dialog once it is up (of type T, when given), from inside its own
// event loop.
template <class T = QWidget> void onModal(std::function<void(QWidget*)> act, int timeoutMs = 10000)
{
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, act] {
        QWidget* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal == nullptr && !deadline.hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (modal == nullptr) {
            ADD_FAILURE() << "no modal dialog came up";
            return;
        }
        act(modal);
    });
    timer->start(5);
}

// What a message box showed, once it has been answered with OK.
struct SeenMessage {
    bool shown = false;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

inline std::shared_ptr<SeenMessage> answerNextMessageBox()
{
    auto seen = std::make_shared<SeenMessage>();
    onModal<QMessageBox>([seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
            modal->close();
            return;
        }
        seen->shown = true;
        seen->text = box->text();
        seen->caption = box->windowTitle();
        seen->icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen->buttons << b->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::Ok)->click();
    });
    return seen;
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        windows_ = std::make_unique<EditorWindows>();
        draw->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { windows_.reset(); }

    static QPoint cellOrigin(int column, int row)
    {
        return {draw->CellWidth() * (column - 1), draw->CellHeight() * (row - 1)};
    }
    // A press and release at a client point; unlike QTest's, (0, 0) means the corner.
    static void clickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), draw->mapToGlobal(QPointF(at)), button,
                              type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(draw, &event);
        }
    }
    static void clickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        clickAt(cellOrigin(column, row) + QPoint(1, 1), button);
    }
    static void clickWidget(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    static QImage cellPixels(int column, int row)
    {
        return draw->BackBuffer.copy(QRect(cellOrigin(column, row), QSize(draw->CellWidth(), draw->CellHeight())));
    }
    // What the back buffer would hold if the whole grid were drawn cell by cell with a painter.
    static QImage referencePicture()
    {
        QImage reference(draw->BackBuffer.size(), opaltint::CellRenderer::kFormat);
        reference.fill(Qt::black);
        opaltint::CellRenderer(draw->drawingFont())
            .drawGridPlain(reference, draw->Grid, opaltint::PaletteColors::standard());
        return reference;
    }

    std::unique_ptr<EditorWindows> windows_;
};
