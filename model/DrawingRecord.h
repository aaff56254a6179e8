#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// One corrected drawing exercise as the drawing program records it.
struct DrawingRow {
    QDateTime when;
    QString pupil;
    QString group;
    QString kind;   // one of DrawingRecord::kinds()
    QString model;  // the model's name; "/2" after it for the second object of its file
    QString views;  // the views drawn, by their command-line names, joined by "+"
    QString system; // "europeo" or "americano"
    int linesRight = 0;
    int linesNeeded = 0;
    int tries = 1; // the try that ended the exercise: 1 or 2
    QString run;

    friend bool operator==(const DrawingRow&, const DrawingRow&) = default;
};

// The drawing program's results record: "croquis.csv" beside the results record of the
// placement exercises, in the same CSV form (UTF-8, CR LF, fields quoted as RFC 4180 says), a
// run column last. A file of its own, so that the placement record keeps its columns and the
// tools that read it meet no row of another shape.
class DrawingRecord {
public:
    static const QString FileName;

    // "vista-que-falta", "tres-vistas", "lineas-que-faltan": the three kinds of exercise.
    static QStringList kinds();
    // fecha,alumno,grupo,ejercicio,modelo,vistas,sistema,lineas_bien,lineas,intento,corrida
    static QStringList columns();
    static QString header();
    static QString format(const DrawingRow& row);
    // A row read back, or nothing when the line is not one.
    static std::optional<DrawingRow> parse(QStringView line);
};
