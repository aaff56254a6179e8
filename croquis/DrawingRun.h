#pragma once

#include "Exercise.h"
#include "ExerciseGrade.h"

#include "model/DrawingRecord.h"
#include "platform/RecordFile.h"

#include <QList>
#include <QString>

// The corrected drawings of one run of the drawing program, as rows of its results record,
// each marked with the run so that a write replaces this run's rows and keeps every other's.
// Every row takes the pupil data last given, as the pupil's program names its unsent rows.
class DrawingRun {
public:
    DrawingRun();

    const QString& run() const { return run_; }
    const QList<DrawingRow>& rows() const { return rows_; }
    static DrawingRow rowOf(const Exercise& exercise, const ExerciseGrade& grade, int tries);
    void add(DrawingRow row);
    void name(const QString& pupil, const QString& group);
    // Puts the run's rows in the record at the path; raises AppError as RecordFile says, and
    // the rows are then written by the next write.
    void write(const QString& path);
    // Puts this run's rows alone, under the record's header, into croquis.csv in the folder, for
    // a mail; returns the file's path. Raises AppError when it cannot be written.
    QString writeForMail(const QString& folder) const;

private:
    QStringList lines() const;

    QString run_;
    QString pupil_;
    QString group_;
    QList<DrawingRow> rows_;
    RecordFile file_;
};
