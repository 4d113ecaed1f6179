// OpalTint, an editor for colour text pictures.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/startup.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = opaltint::answerWithoutWindows(argc, argv)) return *answered;
    opaltint::Application app(argc, argv);
    return opaltint::runEditor(argc, argv);  // the arguments less Qt's own, which the application took out
}
