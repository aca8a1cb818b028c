// The program: hands over to the start-up procedure.
#include "app/main_module.h"

int main(int argc, char** argv)
{
    return zv::Main(argc, argv);
}
