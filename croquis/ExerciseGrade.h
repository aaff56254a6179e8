#pragma once

#include "Exercise.h"
#include "Grader.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// A drawn exercise graded place by place: each asked view line by line, and a drawing in a
// place the exercise leaves empty told apart when it is an asked view in the other system's
// place.
class ExerciseGrade {
public:
    struct PlaceGrade {
        Placement::Place place;
        Grader::Grade grade;
        // Drawn here, where the other system puts this asked view, and drawn right for it.
        std::optional<Placement::View> otherSystemView;
    };
    // A sentence about a mark, or about a whole place (mark < 0).
    struct Sentence {
        Placement::Place place;
        int mark = -1;
        QString text;
    };

    // drawings: the pupil's lines in each drawable place (given lines included).
    ExerciseGrade(const Exercise& exercise,
                  const std::map<Placement::Place, std::vector<Stroke>>& drawings);

    const std::vector<PlaceGrade>& places() const { return places_; }
    bool correct() const;
    int linesNeeded() const;
    int linesRight() const;
    // One sentence per kind of mistake in each place, in the pupil's words.
    std::vector<Sentence> sentences() const;
    // The sentence of one kind of mark in a view.
    static QString sentenceFor(const Grader::Mark& mark, Placement::View view);

private:
    const Exercise& exercise_;
    std::vector<PlaceGrade> places_;
};
