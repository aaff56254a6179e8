#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A folder of stand-in programs put alone on PATH: each records its name and arguments in a
// log and exits with the code the test chose. PATH is restored when the object goes.
class FakePrograms {
public:
    FakePrograms();
    ~FakePrograms();

    void add(const QString& name, int exitCode);
    // An xdg-email that keeps every argument of each run whole (line breaks included) and, as
    // the real one, exits 1 when a text option is empty.
    void addXdgEmail(int exitCode);
    // Arguments of each recorded run, oldest first.
    QList<QStringList> recordedRuns() const;
    QString folder() const { return dir_.path(); }
    // One line per run: the program's name, then its arguments separated by '|'.
    QStringList calls() const;

private:
    QTemporaryDir dir_;
    QByteArray savedPath_;
};
