#pragma once

#include <QString>
#include <QStringList>

// A school year of results mails for the teachers' tool, as mail clients keep them: one mbox
// per month and the same mails again as .eml files, a folder per quarter of the year. Every
// mail carries the run's result.txt and rows of the pupil's results record, both in base64. In
// the first term, the pupils' program is an earlier version: each mail carries the whole record
// as it stood then (it starts afresh each term, a new account on the lab computers, so at most
// a term of rows), its rows name no run, and now and then a run's first row has no name. From
// the second term on, the rows name their run and each mail carries its run's rows.
class ClassYear {
public:
    static constexpr int Pupils = 30;
    static constexpr int MboxFiles = 8;
    static constexpr int EmlFolders = 4;

    struct Figures {
        int mails = 0;
        int rows = 0; // distinct rows of all records: the sheets the table must count
        qint64 mboxBytes = 0;
        qint64 emlBytes = 0;
    };

    // Writes the mails under folder: mbox/mes-1... and eml/parte-1/.... The same seed gives the
    // same bytes.
    static Figures write(const QString& folder, int mails, unsigned seed);
    // The first `parts` mbox files or .eml folders, oldest first.
    static QStringList mboxFiles(const QString& folder, int parts);
    static QStringList emlFolders(const QString& folder, int parts);
};
