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

    // Adds the line, and before it any line this object could not write earlier. Raises
    // AppError when something at the path cannot be read (it is never replaced then), when the
    // file cannot be written, or when it stays locked; the line is then kept for the next call.
    void append(const QString& path, const QString& header, const QString& line);

private:
    static QByteArray current(const QString& path);

    int lockWaitMs_;
    QStringList pending_;
};
