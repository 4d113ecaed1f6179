// Runs the GUI tests inside the editor's own application object.
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "ui/application.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Settings (recent files, window places) go to a test folder, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
