#pragma once

#include "SheetMaker.h"
#include "SolidModel.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules every exercise sheet keeps, whoever makes it (revadiz-sheet or the editor): a plain
// name, two objects the pupil can tell apart, and the twin views that would mislead. Texts are
// lower-case clauses; each program puts them in its own sentences.
class SheetRules {
public:
    // An object of a sheet, as the rules see it.
    struct Object {
        std::optional<SolidModel> model; // a block model, whose shape can be compared
        QString surface;                 // the surface file it was read from, if it is one
    };

    // Why a sheet cannot be called so, or nothing. The three files go into the output folder as
    // NAME.bmp, NAMEA.bmp and NAMEB.bmp: the name must be a plain file name, never a path.
    static QString nameFault(const QString& name);
    // A sheet's name made from a title, what nameFault() refuses left out; empty when nothing
    // is left.
    static QString nameFrom(const QString& title);

    // Why the two crosses would show the same object, or nothing. One object given (second
    // empty) means the second cross shows it turned a quarter turn.
    static QString sameObjectFault(const Object& first, const std::optional<Object>& second);

    // Each pair of twin views, in words: which views, of which objects, and what would tell
    // them apart.
    static QStringList twins(const SheetMaker::Sheet& sheet);
    // One pair: views a and b, numbered 1 to 12 as on the board.
    static QString twin(int a, int b);
    // The view a panel shows, numbered 1 to 12, in words ("desde la derecha").
    static QString viewName(int panel);
};
