// Loads the program's translations and Qt's own for a locale.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace opaltint {

namespace {

// Where the build puts the .qm files among the program's resources, and their names' start.
const QString kBuiltInFolder = QStringLiteral(":/translations");
const QString kProgramCatalog = QStringLiteral("opaltint");
const QString kQtCatalog = QStringLiteral("qtbase");
// The object name that tells this program's translators from others an application holds.
const QString kTranslatorName = QStringLiteral("opaltintTranslator");

// A translator owned by the application, installed once its catalogue has loaded.
bool installCatalog(QCoreApplication& app, const QLocale& locale, const QString& catalog, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, catalog, QStringLiteral("_"), folder)) return false;
    translator->setObjectName(kTranslatorName);
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator.release());
    return true;
}

}  // namespace

QLocale messageLocale(const QLocale& system)
{
    if (system.language() == QLocale::C) return QLocale(QLocale::English, QLocale::UnitedStates);
    return system;
}

bool installTranslations(QCoreApplication& app, const QLocale& system)
{
    for (QTranslator* old : app.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        std::unique_ptr<QTranslator> gone(old);
    }
    const QLocale locale = messageLocale(system);
    QLocale::setDefault(locale);
    installCatalog(app, locale, kQtCatalog, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (installCatalog(app, locale, kProgramCatalog, kBuiltInFolder)) return true;
    // A language without a translation of its own reads the English texts, with their plurals.
    installCatalog(app, QLocale(QLocale::English), kProgramCatalog, kBuiltInFolder);
    return false;
}

}  // namespace opaltint
