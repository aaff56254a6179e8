#pragma once

#include <QCoreApplication>

// The sheet maker's messages (models, surfaces, files), in the catalogue of the user's language:
// revadiz-sheet and the editor show them.
struct SheetText {
    Q_DECLARE_TR_FUNCTIONS(SheetText)
};
