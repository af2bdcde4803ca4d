#include "cli/allocator.h"
#include "cli/cli.h"
#include "cli/standard_streams.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char* argv[])
{
    // Qt's own warnings name files too: they reach the terminal escaped, like every other message.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        ampora::cli::writeMessage(std::cerr, message);
    });
    ampora::cli::writeStandardOutputAsBytes();
    ampora::cli::keepFreedMemoryForReuse();
    const QCoreApplication app(argc, argv);
    return ampora::cli::runCli(QCoreApplication::arguments().mid(1), std::cout, std::cerr,
                               ampora::cli::standardOutputWidth());
}
