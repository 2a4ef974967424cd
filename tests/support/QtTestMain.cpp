// GoogleTest main for the window's tests: a QApplication, offscreen.

#include <QApplication>

#include "TestMain.h"

int main(int argc, char* argv[])
{
    return birth::testing::runTestsIn<QApplication>(argc, argv);
}
