#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The results file that "Enviar" writes, in Windows-1252 with CR LF after every line. A pupil
// may have started the program twice: a lock beside the file makes the copies write one at a
// time, and once the file has been written since this copy started, by this copy or another,
// each save keeps what is there and adds the blocks this copy has not written yet, so that every
// copy's blocks stay, in the order they were sent.
class ResultsFile {
public:
    // A copy of the program started at the given moment, which waits so long for the lock.
    explicit ResultsFile(QDateTime started = QDateTime::currentDateTime(), int lockWaitMs = 10000);

    // Writes every line of this run, after what the file holds when it was written during this
    // run. Raises AppError when the file cannot be written or stays locked; the old file stays.
    void save(const QString& path, const QStringList& runLines);

private:
    bool writtenDuringThisRun(const QString& path, const QByteArray& current) const;

    int lockWaitMs_;
    QDateTime started_;
    QString savedPath_;
    // How many of the run's lines the file at savedPath_ holds.
    qsizetype savedLines_ = 0;
};
