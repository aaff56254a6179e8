/*
 * Collects the graded exercises of one run as rows and turns them into text lines for the results
 * record or for a separate file to mail. rowOf fills in what the exercise and its grade tell, add
 * stamps pupil, group and run, and name restamps the rows already held, so it may come before or
 * after add. Rows stay in memory after a write, and each write passes the whole list again.
 */
#include "DrawingRun.h"

#include "ViewName.h"

#include "platform/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QUuid>

// run_ is declared before file_, so the identifier exists when file_ is built from it.
DrawingRun::DrawingRun()
    : run_(QUuid::createUuid().toString(QUuid::WithoutBraces)), file_(QLatin1Char(',') + run_) {}

DrawingRow DrawingRun::rowOf(const Exercise& exercise, const ExerciseGrade& grade, int tries) {
    QStringList views;
    for (Placement::Place place : exercise.asked())
        views << ViewName::command(Placement::viewAt(exercise.system(), place));
    DrawingRow row;
    row.when = QDateTime::currentDateTime();
    // The enum value serves as the index, so kinds() has to keep the order of Exercise::Kind.
    row.kind = DrawingRecord::kinds().at(int(exercise.kind()));
    row.model = exercise.name();
    row.views = views.join(QLatin1Char('+'));
    row.system = exercise.system() == Placement::System::European ? QStringLiteral("europeo")
                                                                  : QStringLiteral("americano");
    row.linesRight = grade.linesRight();
    row.linesNeeded = grade.linesNeeded();
    row.tries = tries;
    return row;
}

void DrawingRun::add(DrawingRow row) {
    row.pupil = pupil_;
    row.group = group_;
    row.run = run_;
    rows_ << row;
}

void DrawingRun::name(const QString& pupil, const QString& group) {
    pupil_ = pupil;
    group_ = group;
    for (DrawingRow& row : rows_) {
        row.pupil = pupil;
        row.group = group;
    }
}

QStringList DrawingRun::lines() const {
    QStringList result;
    for (const DrawingRow& row : rows_)
        result << DrawingRecord::format(row);
    return result;
}

void DrawingRun::write(const QString& path) {
    file_.setLines(lines());
    file_.write(path, DrawingRecord::header());
}

QString DrawingRun::writeForMail(const QString& folder) const {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(DrawingRecord::FileName);
    // With no rows the text is the header alone; the last line also ends in CR LF.
    const QString text =
        (QStringList{DrawingRecord::header()} + lines()).join(QStringLiteral("\r\n"));
    SafeFile::write(path, (text + QStringLiteral("\r\n")).toUtf8());
    return path;
}
