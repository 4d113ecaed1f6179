// Runs the message tests inside an application object, which translators need, under the C locale.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "messages/translation.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    opaltint::installTranslations(app, QLocale::c());
    return RUN_ALL_TESTS();
}
