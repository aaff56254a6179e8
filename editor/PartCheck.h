#pragma once

#include "EditorModel.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

// Parts of an object that could not be one solid piece: cells joined face to face make a part,
// and every part but the largest on the ground either stands apart from it or floats.
class PartCheck {
    Q_DECLARE_TR_FUNCTIONS(PartCheck)

public:
    struct Part {
        CellPlace cell; // its lowest cell, first in the order of the text
        bool floats;    // touches no cell of the object's lowest layer
    };

    static std::vector<Part> looseParts(const EditorModel& model, int object);
    // A warning for each loose part, naming its cell.
    static QStringList warnings(const EditorModel& model, int object);
};
