// The program's texts in the user's language: the translations built into the program, loaded for
// a locale, and the locale that its numbers and dates are written in.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

class QCoreApplication;

namespace opaltint {

// The locale the program speaks for the system's: the system's own, or English where the system
// names none (the C locale), so that such a session reads the program's texts as written.
QLocale messageLocale(const QLocale& system);

// Installs the program's translation for messageLocale(system), and Qt's own where the system has
// it, in place of any installed before; makes that locale the default for numbers and dates.
// Returns whether the program has texts in that locale's language; where it has not, it speaks
// English (whose catalogue carries the English plural forms).
bool installTranslations(QCoreApplication& app, const QLocale& system);

}  // namespace opaltint
