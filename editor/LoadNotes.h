#pragma once

#include "ModelText.h"

#include <QCoreApplication>
#include <QStringList>

// What the teacher is told about a model file just opened: its fault and the cell it marks,
// cells left out, a file read as Latin-1.
class LoadNotes {
    Q_DECLARE_TR_FUNCTIONS(LoadNotes)

public:
    static QStringList of(const ModelText::Loaded& loaded, const QString& fileName);
};
