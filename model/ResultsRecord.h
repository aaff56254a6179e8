#pragma once

#include "model/BoardModel.h"
#include "model/Mistake.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One counted correction as the results record keeps it.
struct ResultsRow {
    QDateTime when;
    QString pupil;
    QString group;
    QString sheet; // the sheet's file name, without its folder
    int right = 0;
    int dealt = 0;
    // For panel k (index k - 1): the view lying on it (1..12), 0 when none.
    std::array<int, BoardModel::ViewCount> placed{};
    // For panel k: what was wrong there, nothing when the square was right.
    std::array<std::optional<Mistake>, BoardModel::ViewCount> mistakes{};
    // The program run that made the row, so that rows of pupils who never gave their name stay
    // apart; empty in rows written before runs were told.
    QString run;

    friend bool operator==(const ResultsRow&, const ResultsRow&) = default;
};

// The per-user results record: a CSV file in UTF-8 (comma-separated, fields quoted as RFC 4180
// says, CR LF line ends) with a header row, one row for every counted correction. A
// spreadsheet opens it as it is, and the teachers' tool reads it back from the mails.
class ResultsRecord {
public:
    static const QString FileName;

    // fecha,alumno,grupo,hoja,aciertos,vistas,cuadro_1,fallo_1,...,cuadro_12,fallo_12,corrida
    static QStringList columns();
    static QString header();
    // One row without its line end. Line breaks in the pupil's texts become blanks, so that a
    // row is always one line.
    static QString format(const ResultsRow& row);
    // A row read back, or nothing when the line is not one (the header, a foreign line). Rows
    // without the run column, as older versions wrote them, are read too. A row may count right
    // views with no views dealt: the same deal corrected again adds to the score only so.
    static std::optional<ResultsRow> parse(QStringView line);
    // The fields of one CSV line, quotes undone; nothing when a quote is left open.
    static std::optional<QStringList> splitFields(QStringView line);
    // A field quoted when it holds a comma, a quote or leading or trailing blanks.
    static QString quoted(const QString& field);
};
