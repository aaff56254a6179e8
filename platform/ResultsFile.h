#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The results file that "Enviar" writes, in Windows-1252 with CR LF after every line. A pupil
// may have started the program twice: a lock beside the file makes the copies write one at a
// time, and a copy that finds the file written by another since it started keeps what is there
// and adds its newest block after it, so that no copy's report is lost.
class ResultsFile {
public:
    // A copy of the program started at the given moment, which waits so long for the lock.
    explicit ResultsFile(QDateTime started = QDateTime::currentDateTime(), int lockWaitMs = 10000);

    // Writes every block of this run, or what another copy wrote followed by the newest block.
    // Raises AppError when the file cannot be written or stays locked; the old file stays.
    void save(const QString& path, const QStringList& runLines, const QStringList& newBlock);

private:
    bool writtenByAnotherCopy(const QString& path, const QByteArray& current) const;

    int lockWaitMs_;
    QDateTime started_;
    QString lastPath_;
    QByteArray lastWritten_;
};
