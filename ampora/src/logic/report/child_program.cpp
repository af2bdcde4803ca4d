#include "logic/report/child_program.h"

#include "logic/models/report_errors.h"

#include <QCoro/QCoroSignal>
#include <QProcess>

namespace ampora {

QCoro::Task<ProgramEnd> runProgram(QString program, QStringList arguments, std::chrono::milliseconds limit,
                                   qint64 keepOutput)
{
    QProcess process;
    ProgramEnd end;
    process.setStandardInputFile(QProcess::nullDevice());
    if (keepOutput > 0) {
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Read as it comes, so a talkative program costs no more than what is kept.
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [&] {
            const QByteArray chunk = process.readAllStandardOutput();
            end.output += chunk.left(keepOutput - end.output.size());
        });
    } else {
        // Of no use, and must not fill a pipe.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
    process.start(program, arguments);
    // A missing program fails at once.
    while (process.state() == QProcess::Starting) {
        co_await qCoro(&process, &QProcess::stateChanged);
    }
    if (process.error() == QProcess::FailedToStart) {
        throw PlatformError(ReadFailure{.kind = ReadFailure::Kind::programNotStarted,
                                        .detail = process.errorString(),
                                        .subject = program},
                            QStringLiteral("cannot start ") + program + QStringLiteral(": ") +
                                process.errorString());
    }
    if (process.state() != QProcess::NotRunning && !co_await qCoro(&process, &QProcess::finished, limit)) {
        process.kill();
        if (process.state() != QProcess::NotRunning) {
            co_await qCoro(&process, &QProcess::finished);
        }
        co_return end;
    }
    // A crash has no exit code of its own; -1 keeps it apart from every real one.
    end.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    co_return end;
}

} // namespace ampora
