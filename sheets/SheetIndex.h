#pragma once

#include <QString>

#include <vector>

// The difficulty of each sheet of the library, kept beside its models in "niveles.csv": a first
// line "hoja,nivel", then a line per sheet with the model's name less ".txt" and its level. The
// model format stays free of it.
class SheetIndex {
public:
    static constexpr int Levels = 6;
    struct Entry {
        QString name;
        int level = 0;
    };

    static QString fileName() { return QStringLiteral("niveles.csv"); }
    // What a level asks of the pupil, for the guide's readers: "Bloques sencillos" and so on.
    static QString levelName(int level);
    // The entries of a library folder, in the order of the file. Raises std::runtime_error, in
    // Spanish, for a line at fault, a model without a level or a level without a model.
    static std::vector<Entry> read(const QString& folder);
};
