// Start-up.
#include "ui/startup.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "ui/editor.h"

int runEditor()
{
    Editor editor;
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // For start-up measurements: end as soon as both windows are on the screen.
    const bool quitAfterShow = arguments.removeAll(QStringLiteral("--quit-after-show")) > 0;
    editor.show();
    if (!arguments.isEmpty()) editor.openAtStart(arguments.constFirst());
    if (quitAfterShow) {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    } else {
        // Once both windows show: the unsaved changes that ended editors left.
        QTimer::singleShot(0, &editor, &Editor::offerRecovery);
    }
    return QApplication::exec();
}
