#include "cli/cli.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    return ampora::cli::runCli(QCoreApplication::arguments().mid(1), std::cout, std::cerr);
}
