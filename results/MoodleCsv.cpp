#include "results/MoodleCsv.h"

#include "results/SpreadsheetCsv.h"

#include <algorithm>

QString MoodleCsv::gradeColumn() {
    return QStringLiteral("Revadiz Ivuvode");
}

QByteArray MoodleCsv::format(const ClassList& list, const ClassGrades& grades) {
    const QString idColumn = list.identifier() == ClassList::Identifier::Email
                                 ? QStringLiteral("Dirección de correo")
                                 : QStringLiteral("Número de ID");
    QList<QStringList> lines{
        {idColumn, QStringLiteral("Alumno"), QStringLiteral("Grupo"), gradeColumn()}};
    for (const ClassGrades::Grade& grade : grades.grades) {
        const ListedPupil& pupil = list.pupils()[grade.listed];
        if (pupil.id.isEmpty())
            continue;
        const auto share = grade.total.percentage();
        lines << QStringList{SpreadsheetCsv::text(pupil.id), SpreadsheetCsv::text(pupil.name),
                             SpreadsheetCsv::text(pupil.group),
                             share ? QString::number(std::clamp<qint64>(*share, 0, 100))
                                   : QString()};
    }
    return SpreadsheetCsv::file(lines);
}
