#pragma once

#include "model/BoardModel.h"
#include "model/Mistake.h"
#include "model/ResultsRecord.h"
#include "model/Squares.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// What lies on the board when it is corrected. Views and squares are numbered 1 to 12.
class Placement {
public:
    // Nothing placed, every picture different.
    Placement();

    // The view lying exactly on a square, 0 when none.
    int viewOn(int square) const;
    void place(int view, int square);
    // A view whose centre is inside the square although its corner is not on the panel's: it was
    // let go there without snapping. 0 when none.
    int viewBeside(int square) const;
    void placeBeside(int view, int square);
    // Views whose pictures show the same drawing: the pupil cannot tell them apart.
    bool alike(int a, int b) const;
    void makeAlike(int a, int b);

private:
    std::array<int, BoardModel::ViewCount> placed_{};
    std::array<int, BoardModel::ViewCount> beside_{};
    // For each view, the lowest-numbered view with the same picture.
    std::array<int, BoardModel::ViewCount> likeness_{};
};

// The grading of a placement. A square is right when the view lying on it has the picture of the
// view that belongs there: on a sheet with the same drawing twice, either copy counts. For each
// wrong square it tells the kind of mistake, for the record, and a sentence for the pupil.
class Diagnosis {
public:
    explicit Diagnosis(const Placement& placement);

    bool isRight(int square) const { return !mistake(square); }
    int rightCount() const;
    std::optional<Mistake> mistake(int square) const;
    // What is wrong on the square, naming the view that goes there and the one placed, in the
    // program's language; empty when the square is right.
    QString sentence(int square) const;
    // The record's row of this correction: the pupil and group from the model, the sheet's file
    // name as given, and for every square the view lying on it and what was wrong there.
    ResultsRow row(const QDateTime& when, const BoardModel& model, const QString& sheet,
                   int dealt) const;

private:
    struct Finding {
        std::optional<Mistake> mistake;
        // The view judged to lie there: one of the square's own cross stands in for an identical
        // picture of the other cross. 0 when the square is empty.
        int seen = 0;
    };

    Finding judge(int square) const;
    // The view of the cross that has the given view's picture; the view itself when none has.
    int standIn(int view, Squares::Cross cross) const;
    const Finding& findingAt(int square) const;

    Placement placement_;
    std::array<Finding, BoardModel::ViewCount> findings_{};
};
