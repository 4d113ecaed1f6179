// The application object and the editor's message boxes.
#include "ui/application.h"

#include <QMessageBox>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Where the settings live (recent files, window places): ~/.config/OpalTint/.
    setOrganizationName(QStringLiteral("OpalTint"));
    setApplicationVersion(QStringLiteral(OPALTINT_VERSION));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void showRunTimeError(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message + QLatin1Char('.'),
                    QMessageBox::Ok);
    box.exec();
}

void showMessageBox(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec();
}
