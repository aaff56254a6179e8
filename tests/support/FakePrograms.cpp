#include "FakePrograms.h"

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
