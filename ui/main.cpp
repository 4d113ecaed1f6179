// OpalTint, an editor for colour text pictures.
#include "ui/application.h"
#include "ui/startup.h"

int main(int argc, char** argv)
{
    Application app(argc, argv);
    return runEditor();
}
