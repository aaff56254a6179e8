#include "results/ClassTableCsv.h"

#include "results/SpreadsheetCsv.h"

QByteArray ClassTableCsv::format(const QList<PupilSummary>& table) {
    QList<QStringList> lines{{QStringLiteral("Grupo"), QStringLiteral("Alumno"),
                              QStringLiteral("Hojas"), QStringLiteral("Aciertos"),
                              QStringLiteral("Vistas"), QStringLiteral("Porcentaje"),
                              QStringLiteral("Fallo más frecuente")}};
    for (const PupilSummary& pupil : table) {
        const auto share = pupil.percentage();
        const auto mistake = pupil.commonMistake();
        lines << QStringList{SpreadsheetCsv::text(pupil.group),
                             SpreadsheetCsv::text(pupil.shownName()),
                             QString::number(pupil.sheets),
                             QString::number(pupil.right),
                             QString::number(pupil.dealt),
                             share ? QString::number(*share) : QString(),
                             mistake ? SpreadsheetCsv::text(Mistakes::label(*mistake)) : QString()};
    }
    return SpreadsheetCsv::file(lines);
}
