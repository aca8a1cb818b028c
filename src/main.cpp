// The program: registers the windows of the domain folders that the main window opens by menu
// item, then hands over to the start-up procedure.
#include "app/main_module.h"
#include "program/alle_fenster.h"

int main(int argc, char** argv)
{
    zv::registriereAlleFenster();
    return zv::Main(argc, argv);
}
