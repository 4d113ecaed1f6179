// The application object and the editor's message boxes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "messages/translation.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace opaltint {

namespace {

// The icon's PNG sizes, as built into the program: ":/icons/16x16.png" and so on.
QIcon builtInIcon()
{
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icons")); it.hasNext();) {
        const QString path = it.next();
        const int side = QFileInfo(path).baseName().section(QLatin1Char('x'), 0, 0).toInt();
        icon.addFile(path, QSize(side, side));
    }
    return icon;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Where the settings live (recent files, window places): ~/.config/OpalTint/.
    setOrganizationName(QStringLiteral("OpalTint"));
    setApplicationVersion(QStringLiteral(OPALTINT_VERSION));
    setApplicationDisplayName(kProgramName);
    // The menu entry's name, which Wayland compositors and task bars match the windows with.
    setDesktopFileName(QStringLiteral(OPALTINT_APP_ID));
    setWindowIcon(builtInIcon());
    installTranslations(*this, QLocale::system());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

int execGivingKeysBack(QDialog& dialog)
{
    const QPointer<QWidget> hadKeys = QApplication::focusWidget();
    const int answer = dialog.exec();
    if (hadKeys && hadKeys->isVisible()) {
        hadKeys->window()->activateWindow();
        hadKeys->setFocus(Qt::OtherFocusReason);
    }
    return answer;
}

int execPlain(QMessageBox& box)
{
    // The text and the informative text each have a label; the details are plain already.
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    return execGivingKeysBack(box);
}

void showRunTimeError(const QString& message, const QString& details)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message + QLatin1Char('.'),
                    QMessageBox::Ok);
    if (!details.isEmpty()) box.setDetailedText(details);
    execPlain(box);
}

void showMessageBox(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    execPlain(box);
}

}  // namespace opaltint
