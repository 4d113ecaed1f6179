// Runs the GUI tests inside the editor's own application object.
#include <gtest/gtest.h>

#include "ui/application.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
