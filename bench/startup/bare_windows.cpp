// The least a Qt program does to show two windows, at the editor's places and sizes: the
// yardstick for the editor's start-up.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget drawing;
    drawing.setWindowTitle(QStringLiteral("OpalTint"));
    drawing.resize(844, 576);
    drawing.move(42, 476);
    QWidget options;
    options.setWindowTitle(QStringLiteral("Options"));
    options.resize(560, 300);
    options.move(204, 152);
    options.show();
    drawing.show();
    return QApplication::exec();
}
