#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A folder of stand-in programs put alone on PATH: each records its name and arguments in a
// log and exits with the code the test chose. PATH is restored when the object goes, and the
// stand-ins it left running are ended.
class FakePrograms {
public:
    // What a recording stand-in does once its arguments are recorded.
    enum class Then { Exit, KeepRunning };

    FakePrograms();
    ~FakePrograms();

    // The stand-in prints `output` as one line on its standard output.
    void add(const QString& name, int exitCode, const QString& output = QString());
    // Records its call as add() does, then waits for release(name) (ten seconds at most).
    void addHeld(const QString& name, int exitCode);
    void release(const QString& name);
    // An xdg-email that keeps every argument of each run whole (line breaks included) and, as
    // the real one, exits 1 when a text option is empty.
    void addXdgEmail(int exitCode, Then then = Then::Exit);
    // A stand-in that keeps every argument of each run whole, as addXdgEmail() does.
    void addRecorder(const QString& name, int exitCode, Then then = Then::Exit);
    // A Claws Mail that keeps its arguments as addRecorder() does and notes what its compose
    // window would attach, as the real one does: every file after --attach, and from a mailto:
    // address the one attach field it has (none when it has two or more).
    void addClawsMail(int exitCode);
    // What the last run of such a stand-in attached, one file (or field) a line.
    QStringList attachedBy(const QString& name) const;
    // Arguments of each recorded run of one recording stand-in, oldest first.
    QList<QStringList> recordedRuns(const QString& name = QStringLiteral("xdg-email")) const;
    // Process ids of the recording runs that kept running, oldest first.
    QList<qint64> keptRunning() const;
    // Ends those of them that this process started and that still run.
    void endKeptRunning();
    QString folder() const { return dir_.path(); }
    // One line per run: the program's name, then its arguments separated by '|'.
    QStringList calls() const;

    // Running: neither ended nor a zombie waiting to be reaped.
    static bool isRunning(qint64 pid);
    // Ended and reaped: the process id is free.
    static bool isGone(qint64 pid);

private:
    void writeScript(const QString& name, const QString& body);
    QString logLine(const QString& name) const;
    QString recording(const QString& name) const;
    QString then(Then then, int exitCode) const;

    QTemporaryDir dir_;
    QByteArray savedPath_;
};
