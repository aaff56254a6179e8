/*
 * Runs a program with the watcher plugin loaded through its environment and turns the line it
 * prints into a Sample. The start is read here and the frame time in the child, both from
 * CLOCK_MONOTONIC, which processes on one machine share, so one can be subtracted from the other.
 */
#include "FirstFrameRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <ctime>

double FirstFrameRun::monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::optional<FirstFrameRun::Sample> FirstFrameRun::run(const QString& program,
                                                        const QString& pluginDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), pluginDir);
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("revadizfirstframe"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    const double startMs = monotonicMs();
    process.start(program, {});
    // After 20 s without an exit the program is killed, then waited for so that it is gone before
    // returning.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    // "first_frame_ns N peak_rss_kb M cpu_us C", as the watcher prints it.
    const QStringList fields = QString::fromLatin1(process.readAllStandardOutput())
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 6 || fields[0] != QLatin1String("first_frame_ns"))
        return std::nullopt;
    // Values sit at the odd positions, and the CPU time comes last in the line but second in
    // Sample. Nanoseconds and microseconds become milliseconds, kilobytes become megabytes.
    return Sample{fields[1].toDouble() / 1e6 - startMs, fields[5].toDouble() / 1e3,
                  fields[3].toDouble() / 1024.0};
}
