#pragma once

#include "model/DrawingRecord.h"
#include "results/PupilKey.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>

// The rows of every drawing record received, each counted once, for the pupil data its run was
// last sent under. Every send carries the run's rows so far, named as the pupil last gave the
// data: the same exercise under two names is one row, and the copy with most rows of the run
// (the latest send) names it. A run that never got a name stays apart under its run.
class DrawingRows {
public:
    struct Counted {
        DrawingRow row;
        PupilKey pupil;
    };

    // The lines of one record, header left out. Gives the positions of lines that are no row,
    // when new.
    QList<qsizetype> add(const QList<QByteArrayView>& lines);
    bool isEmpty() const { return stored_.isEmpty(); }
    QList<Counted> rows() const;

private:
    struct RunName {
        QString pupil;
        QString group;
        qsizetype rows = 0; // of the run, in the copy that gave the name
    };

    QSet<QByteArray> badLines_;
    // Rows by their content without the pupil data.
    QHash<QString, qsizetype> byContent_;
    QList<DrawingRow> stored_;
    QHash<QString, RunName> runNames_;
};
