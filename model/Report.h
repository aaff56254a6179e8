#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class BoardModel;

// The results report of a run: five lines for every press of "Enviar", oldest first. Its text
// is Spanish whatever the program's language, as teachers and their tools read it.
class Report {
public:
    // The placeholder address, for a school that set none.
    static const QString Recipient;
    static const QString Subject;

    // Where "Enviar" sends the report: the teacher's address the school set, else the
    // placeholder.
    static QString recipient();
    // Line 5 of a block. Before any sheet was opened there is nothing to divide by and the
    // share reads 0; a share over 100 is not held back.
    static QString scoreLine(std::int32_t aciertos, std::int32_t totalVistas);
    // The block for the pupil and score of the board as they are now.
    static QStringList block(const BoardModel& model);

    void append(const QStringList& block) { lines_ += block; }
    // Every line of the run, for the results file.
    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
};
