// Start-up and window wiring.
#include "ui/startup.h"

#include <QApplication>

#include "ui/draw_window.h"
#include "ui/options_window.h"

Tdraw* draw = nullptr;
Toptions* options = nullptr;

EditorWindows::EditorWindows()
{
    draw_ = std::make_unique<Tdraw>();
    options_ = std::make_unique<Toptions>();
    options_->show();
}

EditorWindows::~EditorWindows()
{
    options_.reset();
    draw_.reset();
    options = nullptr;
    draw = nullptr;
}

int runEditor()
{
    EditorWindows windows;
    draw->show();
    return QApplication::exec();
}
