// Runs a program as a user runs it: arguments, environment and standard streams in; status and output out.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

namespace opaltint::runs {

struct Result {
    int status = -1;  // -1 too for a run that hangs or crashes
    std::string out;
    std::string err;
};

struct Invocation {
    QStringList arguments{};
    QByteArray input{};
    QString inputFile{};  // standard input read from this file instead of input
    QString outputFile{};  // standard output written into this file
    QStringList environment{};  // NAME=VALUE set, or NAME alone taken away, for this run
};

inline Result runProgram(const QString& program, const Invocation& run)
{
    constexpr int kLongestRunMs = 30000;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : run.environment) {
        const qsizetype equals = entry.indexOf('=');
        if (equals < 0) {
            environment.remove(entry);
        } else {
            environment.insert(entry.left(equals), entry.mid(equals + 1));
        }
    }
    process.setProcessEnvironment(environment);
    if (!run.inputFile.isEmpty()) process.setStandardInputFile(run.inputFile);
    if (!run.outputFile.isEmpty()) process.setStandardOutputFile(run.outputFile, QIODevice::Append);
    process.start(program, run.arguments);
    if (run.inputFile.isEmpty()) {
        process.write(run.input);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(kLongestRunMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

}  // namespace opaltint::runs
