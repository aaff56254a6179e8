#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A per-user record that holds the lines of many runs of the program, in UTF-8 with CR LF after
// every line and a header line first. Each run's lines end with a mark of the run, so that a
// write replaces this run's lines as they stand now (a pupil may give the name after the first
// corrections) and keeps every other line. The file is read, changed and written anew whole, so
// a failure leaves the old file as it was. Two copies of the program may write at the same
// time: a lock beside the file makes them take turns.
class RecordFile {
public:
    // runMark ends every line of this run; it must not end any other run's line.
    explicit RecordFile(QString runMark, int lockWaitMs = 10000);

    // The run's lines as the next write puts them in the file.
    void setLines(const QStringList& lines);
    const QStringList& lines() const { return lines_; }
    // Puts the run's lines in the file when they changed since the last write that succeeded, the
    // header first when the file is new; an earlier version's header, which the new one extends,
    // is replaced by it. Raises AppError when something at the path cannot be read (it is never
    // replaced then), when the file cannot be written, or when it stays locked; the lines are
    // then written by the next write.
    void write(const QString& path, const QString& header);

private:
    static QByteArray current(const QString& path);
    QByteArray merged(const QByteArray& content, const QString& header) const;

    QByteArray runMark_;
    int lockWaitMs_;
    QStringList lines_;
    bool changed_ = false;
};
