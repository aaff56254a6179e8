#include "FakePrograms.h"

#include <QDir>
#include <QFile>

FakePrograms::FakePrograms() : savedPath_(qgetenv("PATH")) {
    qputenv("PATH", dir_.path().toLocal8Bit());
}

FakePrograms::~FakePrograms() {
    qputenv("PATH", savedPath_);
}

void FakePrograms::add(const QString& name, int exitCode) {
    QFile script(dir_.filePath(name));
    script.open(QIODevice::WriteOnly);
    const QString log = dir_.filePath(QStringLiteral("calls.log"));
    script.write(QStringLiteral("#!/bin/sh\n"
                                "line=\"%1\"\n"
                                "for a in \"$@\"; do line=\"$line|$a\"; done\n"
                                "echo \"$line\" >> '%2'\n"
                                "exit %3\n")
                     .arg(name, log)
                     .arg(exitCode)
                     .toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList FakePrograms::calls() const {
    QFile log(dir_.filePath(QStringLiteral("calls.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void FakePrograms::addXdgEmail(int exitCode) {
    QFile script(dir_.filePath(QStringLiteral("xdg-email")));
    script.open(QIODevice::WriteOnly);
    const QString runs = dir_.filePath(QStringLiteral("runs"));
    QDir().mkpath(runs);
    // Only shell builtins and absolute paths: PATH holds nothing but this folder. After
    // recording, an empty text option ends it with status 1, as the real one ends with "text
    // argument missing".
    script.write(
        QStringLiteral("#!/bin/sh\n"
                       "n=1\n"
                       "while [ -e '%1'/$n ]; do n=$((n+1)); done\n"
                       "/bin/mkdir '%1'/$n\n"
                       "i=0\n"
                       "for a in \"$@\"; do i=$((i+1)); printf '%s' \"$a\" > '%1'/$n/$i; done\n"
                       "previous=\n"
                       "for a in \"$@\"; do\n"
                       "  case \"$previous\" in\n"
                       "    --subject|--body|--cc|--bcc) [ -n \"$a\" ] || exit 1 ;;\n"
                       "  esac\n"
                       "  previous=\"$a\"\n"
                       "done\n"
                       "exit %2\n")
            .arg(runs)
            .arg(exitCode)
            .toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QList<QStringList> FakePrograms::recordedRuns() const {
    QList<QStringList> result;
    const QDir runs(dir_.filePath(QStringLiteral("runs")));
    for (int n = 1; runs.exists(QString::number(n)); ++n) {
        QStringList args;
        const QDir run(runs.filePath(QString::number(n)));
        for (int i = 1; run.exists(QString::number(i)); ++i) {
            QFile arg(run.filePath(QString::number(i)));
            arg.open(QIODevice::ReadOnly);
            args << QString::fromUtf8(arg.readAll());
        }
        result << args;
    }
    return result;
}
