#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A per-user record to which the program adds one line at a time, in UTF-8 with CR LF after
// every line and a header line first. The file is read, the line added, and the whole written
// anew, so a failure leaves the old file as it was. Two copies of the program may add lines at
// the same time: a lock beside the file makes them take turns, and each adds its line to what
// the file holds by then.
class RecordFile {
public:
    explicit RecordFile(int lockWaitMs = 10000);

    // Keeps a line for the next write.
    void add(const QString& line) { pending_ << line; }
    // Adds every kept line to the file, the header first when the file is new; does nothing
    // when none is kept. Raises AppError when something at the path cannot be read (it is never
    // replaced then), when the file cannot be written, or when it stays locked; the lines are
    // then kept for the next write.
    void write(const QString& path, const QString& header);

private:
    static QByteArray current(const QString& path);

    int lockWaitMs_;
    QStringList pending_;
};
