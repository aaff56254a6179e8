// The drawing program's results in the teacher's tool: each exercise counted once for the name
// its run was last sent under, read from loose records and mails, and shown beside the
// placement results in the class table, its web page and the grades for Moodle.
#include "model/DrawingRecord.h"
#include "model/ResultsRecord.h"
#include "results/ClassBook.h"
#include "results/ClassGrades.h"
#include "results/ClassList.h"
#include "results/ClassTableCsv.h"
#include "results/ClassTablePage.h"
#include "results/MoodleCsv.h"
#include "results/ResultsCollector.h"

#include "MailFixture.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale Spanish(QLocale::Spanish, QLocale::Spain);
const QString RunOne = QStringLiteral("0123abcd-1111-4111-8111-111111111111");
const QString RunTwo = QStringLiteral("4567abcd-2222-4222-8222-222222222222");

// Builds one line of a drawing record, without its line end. An empty pupil empties the group too,
// which is what puts a run without a name first in the table. Date, model, views and system are
// the same in each row, so rows differ by minute, kind, lines, name and run.
QByteArray drawing(const QString& pupil, const QString& kind, int minute, int right, int needed,
                   const QString& run = RunOne) {
    DrawingRow row;
    row.when = QDateTime(QDate(2027, 1, 4), QTime(10, minute));
    row.pupil = pupil;
    row.group = pupil.isEmpty() ? QString() : QStringLiteral("3º A");
    row.kind = kind;
    row.model = QStringLiteral("01-escalon");
    row.views = QStringLiteral("planta");
    row.system = QStringLiteral("europeo");
    row.linesRight = right;
    row.linesNeeded = needed;
    row.run = run;
    return DrawingRecord::format(row).toUtf8();
}

QByteArray record(const QList<QByteArray>& rows) {
    QByteArray text = DrawingRecord::header().toUtf8() + "\r\n";
    for (const QByteArray& row : rows)
        text += row + "\r\n";
    return text;
}

// Makes no folders: one that is missing must be created first, or the open fails and qFatal ends
// the whole program.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Dropping the empty parts removes the one after the last line end. The result of splitFields is
// used unchecked, so the text must hold well-formed lines.
QList<QStringList> csvLines(const QByteArray& csv) {
    QList<QStringList> lines;
    for (const QString& line : QString::fromUtf8(csv).split("\r\n", Qt::SkipEmptyParts))
        lines << *ResultsRecord::splitFields(line);
    return lines;
}

} // namespace

class TestClassDrawings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. It fills the book and the warnings that the
    // next two tests read without changing; the last test makes its own book.
    void initTestCase();
    void eachExerciseCountsOnceForItsRunsLastName();
    void tableShowsDrawingsBesidePlacements();
    void withoutDrawingsTheTableKeepsItsColumns();

private:
    QTemporaryDir dir_;
    ClassBook book_;
    QStringList warnings_;
};

void TestClassDrawings::initTestCase() {
    qputenv("HOME", dir_.path().toLocal8Bit());
    // Run one sent twice: first before the pupil gave a name, then named, one exercise more; a
    // line of no kind the program has; run two never named.
    const QByteArray first = drawing({}, "vista-que-falta", 1, 5, 6);
    const QByteArray second = drawing({}, "lineas-que-faltan", 2, 9, 12);
    MailFixture::Mail mail;
    // The first two drawing rows repeat the loose ones of run one, now with the name Ana. The
    // third is the added exercise, 4 of 4, so Ana's "vista-que-falta" comes to 5 + 4 right of 6 +
    // 4.
    mail.attachments = {MailFixture::recordAttachment({MailFixture::row("Ana", "3º A", 1, {})}),
                        {DrawingRecord::FileName,
                         record({drawing("Ana", "vista-que-falta", 1, 5, 6),
                                 drawing("Ana", "lineas-que-faltan", 2, 9, 12),
                                 drawing("Ana", "vista-que-falta", 4, 4, 4)}),
                         "text/csv", "utf-8", MailFixture::Encoding::Base64}};
    QVERIFY(QDir().mkpath(dir_.filePath("primero")));
    write(dir_.filePath("primero/croquis.csv"),
          record({first, second, drawing({}, "dibujo-libre", 3, 1, 1)}));
    write(dir_.filePath("ana.eml"), MailFixture::message(mail));
    write(dir_.filePath("otro.csv"), record({drawing({}, "tres-vistas", 5, 3, 4, RunTwo)}));
    // Must come after every file is written, since the whole folder is read here, subfolder
    // included.
    ResultsCollector(book_, [&](const QString& w) { warnings_ << w; }).read(dir_.path());
}

void TestClassDrawings::eachExerciseCountsOnceForItsRunsLastName() {
    QCOMPARE(warnings_.size(), 1);
    QVERIFY2(warnings_[0].contains(QStringLiteral("croquis.csv, línea 4")),
             qPrintable(warnings_[0]));
    const QList<PupilSummary> table = book_.table(Spanish);
    QCOMPARE(table.size(), 2);
    // The run without a name has no group, and so comes first.
    const PupilSummary& ana = table[1];
    QCOMPARE(ana.pupil, QStringLiteral("Ana"));
    // The one sheet comes from the placement record in the mail; drawing exercises do not add to
    // the sheets.
    QCOMPARE(ana.sheets, 1);
    QCOMPARE(ana.drawings[0].exercises, 2);
    QCOMPARE(ana.drawings[0].text(), QStringLiteral("9 de 10"));
    QCOMPARE(ana.drawings[1].exercises, 0);
    // The exercise came twice, loose and by mail. Counted twice it would read 18 of 24.
    QCOMPARE(ana.drawings[2].text(), QStringLiteral("9 de 12"));
    const PupilSummary& nameless = table[0];
    QVERIFY(nameless.isNameless());
    // A run without a name is marked by its whole run identifier.
    QCOMPARE(nameless.mark, RunTwo);
    QCOMPARE(nameless.drawings[1].text(), QStringLiteral("3 de 4"));
}

void TestClassDrawings::tableShowsDrawingsBesidePlacements() {
    const QList<PupilSummary> table = book_.table(Spanish);
    const QList<QStringList> csv = csvLines(ClassTableCsv::format(table));
    // The first seven columns belong to the placements, so the drawing columns start at index 7.
    QCOMPARE(csv[0].mid(7), DrawingTotals::headings());
    // A kind with no exercises gives an empty field, not "0 de 0".
    QCOMPARE(csv[1].mid(7), (QStringList{"", "3 de 4", ""}));
    QCOMPARE(csv[2].mid(7), (QStringList{"9 de 10", "", "9 de 12"}));
    const QString page = QString::fromUtf8(ClassTablePage::html(table));
    QVERIFY(page.contains(QStringLiteral("<th>Tres vistas: líneas bien</th>")));
    QVERIFY(page.contains(QStringLiteral("<td class=\"n\">9 de 12</td>")));
    QString error;
    const auto list = ClassList::read(
        "Nombre y apellidos,Grupo,Correo\r\nAna,3º A,ana@centro.example\r\n", error);
    QVERIFY2(list, qPrintable(error));
    const QList<QStringList> moodle =
        csvLines(MoodleCsv::format(*list, ClassGrades::of(*list, table)));
    QCOMPARE(moodle[0].mid(4), (QStringList{MoodleCsv::drawingColumn("Vista que falta"),
                                            MoodleCsv::drawingColumn("Tres vistas"),
                                            MoodleCsv::drawingColumn("Líneas que faltan")}));
    // The grades are percentages: 9 of 10 gives 90 and 9 of 12 gives 75. The kind Ana did not draw
    // stays empty instead of becoming a zero.
    QCOMPARE(moodle[1].mid(4), (QStringList{"90", "", "75"}));
}

void TestClassDrawings::withoutDrawingsTheTableKeepsItsColumns() {
    // A separate book is needed, because the shared one already holds drawings.
    ClassBook placements;
    const QByteArray line = ResultsRecord::format(MailFixture::row("Luis", "3º A", 1, {})).toUtf8();
    // The record is passed as a view into the bytes of the line, which must therefore live until
    // the call returns.
    placements.addRecord({QByteArrayView(line)}, placements.addSource({"r.csv", "r.csv", {}, {}}));
    const QList<PupilSummary> table = placements.table(Spanish);
    QCOMPARE(csvLines(ClassTableCsv::format(table))[0].size(), 7);
    QVERIFY(!ClassTablePage::html(table).contains("líneas bien"));
}

QTEST_MAIN(TestClassDrawings)
#include "tst_classdrawings.moc"
