#pragma once

#include <QDateTime>
#include <QString>

// Where a results record or a report came from: enough to name it in the table and to tell two
// sends of the same text apart.
struct ResultSource {
    QString where; // as warnings name it: the file, and the mail in an mbox
    QString mark;  // short, to tell apart results without a name: the file's name and the mail
    // A mail's Date; a loose file's last change; invalid when not known.
    QDateTime sent;
    // What tells one send from another: the mail's Message-ID, else its Date; empty for a file
    // that came loose, which may be a copy of anything else.
    QString sendId;
};
