#pragma once

#include "model/ResultsRecord.h"
#include "platform/RecordFile.h"

#include <QList>
#include <QString>

// The counted corrections of this run of the program, as rows of the results record. Every row
// carries the run's identifier, so that runs of pupils who never gave their name stay apart, and
// rows not sent yet take the pupil data given before "Enviar". The rows go to the account's
// history and, for a mail, to a file that holds this run alone.
class RunRecord {
public:
    RunRecord();

    const QString& run() const { return run_; }
    const QList<ResultsRow>& rows() const { return rows_; }
    void add(ResultsRow row);
    // Rows not sent yet take these pupil data; rows already sent keep the name they went under.
    void nameUnsent(const QString& pupil, const QString& group);
    // The rows sent so far are sent under their present names.
    void markSent() { sent_ = rows_.size(); }
    // Puts the run's rows in the account's history; raises AppError as RecordFile says.
    void writeHistory(const QString& path);
    // Puts what a mail of this run carries into the folder: a copy of the report, and this
    // run's rows alone once there is one, so that the pupil finds both in one place when the
    // mail program did not take them. Returns the path of the rows' file, empty when there are
    // none. Folders of earlier runs beside it, a month old, are removed. Raises AppError when
    // something cannot be written.
    QString writeForMail(const QString& folder, const QString& reportPath) const;

private:
    QStringList lines() const;
    static void removeOldRunFolders(const QString& folder);

    QString run_;
    QList<ResultsRow> rows_;
    qsizetype sent_ = 0;
    RecordFile history_;
};
