// GoogleTest main for the tests of what links Qt Core alone: a QCoreApplication, as
// the command line has.

#include <QCoreApplication>

#include "TestMain.h"

int main(int argc, char* argv[])
{
    return birth::testing::runTestsIn<QCoreApplication>(argc, argv);
}
