#include "model/BoardModel.h"
#include "results/ClassBook.h"
#include "results/ClassTableCsv.h"
#include "results/ClassTablePage.h"
#include "results/ReportText.h"
#include "results/SpreadsheetCsv.h"
#include "results/TextCharset.h"

#include "MailFixture.h"

#include <QXmlStreamReader>
#include <QtTest>

// The mark book's rules (what counts once, how runs of result.txt add up, the order of the
// table) and what it writes: the spreadsheet file and the web page with its chart.
class TestClassBook : public QObject {
    Q_OBJECT

private slots:
    void countingRules_data();
    void countingRules();
    void recordLinesCountOnce();
    void tableIsSortedAsTheLanguageSorts();
    void percentageRoundsHalvesToEven_data();
    void percentageRoundsHalvesToEven();
    void commonMistakeTakesTheEarlierKindOnATie();
    void spreadsheetFileQuotesAsTheRecord();
    void spreadsheetCellsNeverStartAFormula_data();
    void spreadsheetCellsNeverStartAFormula();
    void pageChartCountsEachKind();
    void pageEscapesNamesAndNeedsNothingElse();
    void summaryCountsNamedPupilsApart();
    void reportTextRefusesWhatTheBoardNeverWrites_data();
    void reportTextRefusesWhatTheBoardNeverWrites();
    void textCharsets_data();
    void textCharsets();
};

namespace {

using Run = QList<ReportBlock>;

const QLocale Spanish(QLocale::Spanish, QLocale::Spain);

ReportBlock block(const QString& pupil, int right, int dealt) {
    return {pupil, QStringLiteral("3º A"), right, dealt};
}

// What one mail or file brought: record rows, report blocks, or both as one mail carries them.
struct Input {
    QList<ResultsRow> rows;
    Run blocks;
    QString mark = QStringLiteral("a.eml");
    QDateTime sent; // invalid: a loose file of unknown date
    QString sendId; // empty: a loose file
};
using Inputs = QList<Input>;

QDateTime at(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

Input mailed(const Run& blocks, const QString& id, const QDateTime& sent) {
    return {{}, blocks, id + QStringLiteral(".eml"), sent, id};
}

Input loose(const Run& blocks) {
    return {{}, blocks, QStringLiteral("result.txt"), {}, {}};
}

// A mail of an earlier version: the whole record and the run's result.txt.
Input both(const QList<ResultsRow>& rows, const Run& blocks) {
    return {rows, blocks, QStringLiteral("a.eml"), at(9, 12), QStringLiteral("a")};
}

Input record(const QList<ResultsRow>& rows, const QString& mark = QStringLiteral("r.csv"),
             const QDateTime& sent = {}, const QString& id = {}) {
    return {rows, {}, mark, sent, id};
}

// A row of the pupil's record: the given right views of a deal of 12 (0 dealt: the same deal
// corrected again), at a minute of 9 March, in a run (empty: written by an earlier version).
ResultsRow row(const QString& pupil, int right, int minute, const QString& run,
               int dealt = BoardModel::ViewCount) {
    const QList<Mistake> mistakes(BoardModel::ViewCount - right, Mistake::Empty);
    ResultsRow made = MailFixture::row(pupil, pupil.isEmpty() ? QString() : QStringLiteral("3º A"),
                                       minute, mistakes);
    made.dealt = dealt;
    made.run = run;
    return made;
}

const QString RunA = QStringLiteral("aaaaaaaa-1111-4111-8111-111111111111");
const QString RunB = QStringLiteral("bbbbbbbb-2222-4222-8222-222222222222");
const QString RunC = QStringLiteral("cccccccc-3333-4333-8333-333333333333");

QStringList tableText(const ClassBook& book) {
    QStringList rows;
    for (const PupilSummary& pupil : book.table(Spanish))
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(pupil.group, pupil.shownName())
                    .arg(pupil.sheets)
                    .arg(pupil.right)
                    .arg(pupil.dealt);
    return rows;
}

void addRecord(ClassBook& book, const QList<ResultsRow>& rows, int source,
               const std::optional<ReportBlock>& sentWith = {}) {
    QList<QByteArray> lines;
    for (const ResultsRow& row : rows)
        lines << ResultsRecord::format(row).toUtf8();
    book.addRecord(QList<QByteArrayView>(lines.begin(), lines.end()), source, sentWith);
}

void addRows(ClassBook& book, const QList<ResultsRow>& rows) {
    addRecord(book, rows, book.addSource({"r.csv", "r.csv", {}, {}}));
}

ClassBook bookOf(const Inputs& inputs) {
    ClassBook book;
    for (const Input& input : inputs) {
        const int source = book.addSource({input.mark, input.mark, input.sent, input.sendId});
        if (input.rows.isEmpty())
            book.addReport(input.blocks, source);
        else
            addRecord(book, input.rows, source,
                      input.blocks.isEmpty() ? std::nullopt
                                             : std::optional<ReportBlock>(input.blocks.last()));
    }
    return book;
}

QList<ResultsRow> sampleRows() {
    using MailFixture::row;
    return {
        row(QStringLiteral("Ana"), QStringLiteral("B"), 1,
            {Mistake::Empty, Mistake::Empty, Mistake::OtherView}),
        row(QStringLiteral("Ana"), QStringLiteral("B"), 2,
            {Mistake::FrontAndRear, Mistake::FrontAndRear, Mistake::Empty}),
        row(QStringLiteral("Eva"), QStringLiteral("A"), 3, {Mistake::OtherCross, Mistake::Empty})};
}

} // namespace

Q_DECLARE_METATYPE(Inputs)

void TestClassBook::countingRules_data() {
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("table");
    const ReportBlock first = block(QStringLiteral("Ana"), 10, 12);
    const ReportBlock second = block(QStringLiteral("Ana"), 20, 24);
    const ReportBlock other = block(QStringLiteral("Ana"), 15, 24);
    const QString ana = QStringLiteral("Ana");

    // Copies of result.txt.
    QTest::newRow("one file") << Inputs{loose({first})} << QStringList{"3º A|Ana|1|10|12"};
    QTest::newRow("later file holds the earlier")
        << Inputs{loose({first}), loose({first, second})} << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("later file read first")
        << Inputs{loose({first, second}), loose({first})} << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("same file twice") << Inputs{loose({first, second}), loose({first, second})}
                                     << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("two runs") << Inputs{loose({first}), loose({block(ana, 7, 12)})}
                              << QStringList{"3º A|Ana|2|17|24"};
    QTest::newRow("two runs that begin alike")
        << Inputs{loose({first, second}), loose({first, other})} << QStringList{"3º A|Ana|4|35|48"};
    QTest::newRow("two pupils in one run, each by their last block")
        << Inputs{loose({first, block(QStringLiteral("Eva"), 14, 24), second})}
        << QStringList{"3º A|Ana|2|20|24", "3º A|Eva|2|14|24"};
    QTest::newRow("blanks typed around a name")
        << Inputs{loose({first}), loose({block(QStringLiteral(" Ana "), 5, 12)})}
        << QStringList{"3º A|Ana|2|15|24"};
    QTest::newRow("nothing dealt yet")
        << Inputs{loose({block(ana, 0, 0)})} << QStringList{"3º A|Ana|0|0|0"};
    QTest::newRow("mails of one run, read in any order")
        << Inputs{mailed({first, second}, "m2", at(9, 10, 30)), mailed({first}, "m1", at(9, 10))}
        << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("one mail read twice")
        << Inputs{mailed({first}, "m1", at(9, 10)), mailed({first}, "m1", at(9, 10))}
        << QStringList{"3º A|Ana|1|10|12"};
    QTest::newRow("the same blocks sent by two runs")
        << Inputs{mailed({first}, "lunes", at(2, 10)), mailed({first}, "martes", at(3, 10))}
        << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("a run that begins as an earlier one")
        << Inputs{mailed({first}, "lunes", at(2, 10)), mailed({first}, "martes-1", at(3, 10)),
                  mailed({first, second}, "martes-2", at(3, 10, 30))}
        << QStringList{"3º A|Ana|3|30|36"};
    QTest::newRow("fewer blocks sent later are another run")
        << Inputs{mailed({first, second}, "lunes", at(2, 10)), mailed({first}, "martes", at(3, 10))}
        << QStringList{"3º A|Ana|3|30|36"};
    QTest::newRow("loose copy of a mailed run's beginning")
        << Inputs{loose({first}), mailed({first, second}, "m2", at(9, 10, 30))}
        << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("loose copy goes on from a mailed run")
        << Inputs{mailed({first}, "m1", at(9, 10)), loose({first, second})}
        << QStringList{"3º A|Ana|2|20|24"};

    // Rows of the record.
    QTest::newRow("runs without a name never merge")
        << Inputs{record({row({}, 10, 1, RunA), row({}, 11, 2, RunB), row(ana, 12, 3, RunC)})}
        << QStringList{"|(sin nombre) aaaaaaaa|1|10|12", "|(sin nombre) bbbbbbbb|1|11|12",
                       "3º A|Ana|1|12|12"};
    QTest::newRow("a run sent again under another name counts under the latest")
        << Inputs{record({row(ana, 10, 1, RunA)}, "1.eml", at(9, 10), "1"),
                  record({row(QStringLiteral("Ana Pérez"), 10, 1, RunA)}, "2.eml", at(9, 11), "2")}
        << QStringList{"3º A|Ana Pérez|1|10|12"};
    QTest::newRow("the copy with the later row names the run")
        << Inputs{record({row(QStringLiteral("Ana Pérez"), 10, 1, RunA),
                          row(QStringLiteral("Ana Pérez"), 9, 2, RunA)},
                         "2.eml", at(9, 11), "2"),
                  record({row(ana, 10, 1, RunA)}, "1.eml", at(9, 12), "1")}
        << QStringList{"3º A|Ana Pérez|2|19|24"};
    QTest::newRow("a name before none")
        << Inputs{record({row(ana, 10, 1, RunA)}, "1.eml", at(9, 10), "1"),
                  record({row({}, 10, 1, RunA), row({}, 8, 5, RunA)})}
        << QStringList{"3º A|Ana|2|18|24"};
    QTest::newRow("a deal corrected again is no new sheet")
        << Inputs{record({row(ana, 9, 1, RunA), row(ana, 3, 2, RunA, 0)})}
        << QStringList{"3º A|Ana|1|12|12"};
    QTest::newRow("earlier rows without a name stay apart by mail")
        << Inputs{record({row({}, 10, 1, {})}, "1.eml"),
                  record({row({}, 10, 1, {}), row({}, 11, 2, {})}, "2.eml")}
        << QStringList{"|(sin nombre) 1.eml|1|10|12", "|(sin nombre) 2.eml|1|11|12"};
    QTest::newRow("earlier rows without a name take the report's name")
        << Inputs{both({row({}, 10, 1, {}), row(ana, 10, 2, {})}, {first, second})}
        << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("only the rows the report counts take its name")
        << Inputs{both({row({}, 7, 1, {}), row({}, 10, 2, {})}, {first})}
        << QStringList{"|(sin nombre) a.eml|1|7|12", "3º A|Ana|1|10|12"};

    // result.txt and a record of the same run.
    QTest::newRow("loose report and record of one run")
        << Inputs{loose({first, second}), record({row(ana, 10, 1, RunA), row(ana, 10, 2, RunA)})}
        << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("loose report of the run's first send")
        << Inputs{record({row(ana, 10, 1, RunA), row(ana, 10, 2, RunA)}), loose({first})}
        << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("report of an earlier run than the record's")
        << Inputs{mailed({first}, "lunes", at(2, 10)), record({row(ana, 10, 1, RunA)})}
        << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("loose report within a record of an earlier version")
        << Inputs{loose({block(ana, 10, 12), block(ana, 21, 24)}),
                  record({row(ana, 9, 1, {}), row(ana, 10, 2, {}), row(ana, 11, 3, {})})}
        << QStringList{"3º A|Ana|3|30|36"};
    QTest::newRow("report of another pupil")
        << Inputs{loose({block(QStringLiteral("Eva"), 10, 12)}), record({row(ana, 10, 1, RunA)})}
        << QStringList{"3º A|Ana|1|10|12", "3º A|Eva|1|10|12"};
}

void TestClassBook::countingRules() {
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, table);
    QCOMPARE(tableText(bookOf(inputs)), table);
}

void TestClassBook::recordLinesCountOnce() {
    ClassBook book;
    const QByteArray line = ResultsRecord::format(sampleRows()[0]).toUtf8();
    const int source = book.addSource({"a.eml", "a.eml", {}, {}});
    const QList<QByteArrayView> lines{line, line, "2026-03-09,Ana", "", "2026-03-09,Ana"};
    QCOMPARE(book.addRecord(lines, source), (QList<qsizetype>{2}));
    // Reported once, however many later mails repeat it.
    QCOMPARE(book.addRecord(lines, source), QList<qsizetype>{});
    QCOMPARE(tableText(book), QStringList{"B|Ana|1|9|12"});
}

void TestClassBook::tableIsSortedAsTheLanguageSorts() {
    ClassBook book;
    for (const char* group : {"10º A", "2º B", "2º A", ""})
        for (const char* pupil : {"Zoe", "Álvaro", "beatriz", "Óscar"})
            book.addReport({{QString::fromUtf8(pupil), QString::fromUtf8(group), 1, 12}},
                           book.addSource({}));
    addRows(book, {row({}, 5, 1, RunA)});
    QStringList order;
    for (const PupilSummary& pupil : book.table(Spanish))
        order << pupil.group + "|" + pupil.pupil;
    QStringList expected;
    for (const char* group : {"", "2º A", "2º B", "10º A"})
        for (const char* pupil : {"Álvaro", "beatriz", "Óscar", "Zoe"})
            expected << QString::fromUtf8(group) + "|" + QString::fromUtf8(pupil);
    // A result without a name comes after the named pupils of its group.
    expected.insert(4, QStringLiteral("|"));
    QCOMPARE(order, expected);
}

void TestClassBook::percentageRoundsHalvesToEven_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("dealt");
    QTest::addColumn<qint64>("percentage");
    QTest::newRow("87.5 up to 88") << 21 << 24 << qint64(88);
    QTest::newRow("12.5 down to 12") << 3 << 24 << qint64(12);
    QTest::newRow("37.5 up to 38") << 9 << 24 << qint64(38);
    QTest::newRow("more right than dealt is shown") << 18 << 12 << qint64(150);
}

void TestClassBook::percentageRoundsHalvesToEven() {
    QFETCH(int, right);
    QFETCH(int, dealt);
    QFETCH(qint64, percentage);
    PupilSummary pupil;
    pupil.right = right;
    pupil.dealt = dealt;
    QCOMPARE(pupil.percentage(), percentage);
    pupil.dealt = 0;
    QVERIFY(!pupil.percentage());
}

void TestClassBook::commonMistakeTakesTheEarlierKindOnATie() {
    PupilSummary pupil;
    QVERIFY(!pupil.commonMistake());
    pupil.mistakes[static_cast<std::size_t>(Mistake::OtherView)] = 3;
    pupil.mistakes[static_cast<std::size_t>(Mistake::LeftAndRight)] = 3;
    pupil.mistakes[static_cast<std::size_t>(Mistake::Empty)] = 2;
    QCOMPARE(pupil.commonMistake(), Mistake::LeftAndRight);
}

void TestClassBook::spreadsheetFileQuotesAsTheRecord() {
    ClassBook book;
    addRows(book, {MailFixture::row(QStringLiteral("Núñez, \"Pepe\""), QStringLiteral(" 2º B"), 1,
                                    {Mistake::OtherCross})});
    book.addReport({{QStringLiteral("Eva"), QStringLiteral("A"), 0, 0}}, book.addSource({}));
    const QByteArray csv = ClassTableCsv::format(book.table(Spanish));
    QVERIFY(csv.endsWith("\r\n"));
    // The byte-order mark makes LibreOffice and Excel read UTF-8.
    QVERIFY(csv.startsWith("\xEF\xBB\xBFGrupo,"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4); // header, two pupils, nothing after the last line end
    QCOMPARE(lines[0], QStringLiteral("Grupo,Alumno,Hojas,Aciertos,Vistas,Porcentaje,"
                                      "Fallo más frecuente"));
    // Numbers sort before letters.
    QCOMPARE(ResultsRecord::splitFields(lines[1]),
             (QStringList{"2º B", "Núñez, \"Pepe\"", "1", "11", "12", "92",
                          Mistakes::label(Mistake::OtherCross)}));
    QCOMPARE(ResultsRecord::splitFields(lines[2]),
             (QStringList{"A", "Eva", "0", "0", "0", "", ""}));
    QVERIFY(lines[1].startsWith(QStringLiteral("2º B,\"Núñez, \"\"Pepe\"\"\",1,")));
}

void TestClassBook::spreadsheetCellsNeverStartAFormula_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("formula") << "=2+3"
                             << "'=2+3";
    QTest::newRow("plus") << "+34 600 000 000"
                          << "'+34 600 000 000";
    QTest::newRow("minus") << "-1"
                           << "'-1";
    QTest::newRow("at") << "@SUMA(A1)"
                        << "'@SUMA(A1)";
    QTest::newRow("tab") << "\t=1"
                         << "\"'\t=1\"";
    QTest::newRow("carriage return") << "\r=1"
                                     << "\"'\r=1\"";
    QTest::newRow("formula with a comma") << "=SUMA(1,2)"
                                          << "\"'=SUMA(1,2)\"";
    QTest::newRow("semicolon, a separator of LibreOffice's default import") << "Ana; Eva"
                                                                            << "\"Ana; Eva\"";
    QTest::newRow("sign inside") << "Ana = Eva + 1"
                                 << "Ana = Eva + 1";
    QTest::newRow("plain") << "Begoña"
                           << "Begoña";
}

void TestClassBook::spreadsheetCellsNeverStartAFormula() {
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(SpreadsheetCsv::text(text), cell);
    // The table tidies the blanks of names as typed; the others go in as they are.
    if (text != text.simplified())
        return;
    ClassBook book;
    addRows(book, {row(text, 12, 1, RunA)});
    const QString csv = QString::fromUtf8(ClassTableCsv::format(book.table(Spanish)));
    QVERIFY2(csv.contains(QStringLiteral("3º A,") + cell + QStringLiteral(",1,12,12,100,")),
             qPrintable(csv));
}

void TestClassBook::pageChartCountsEachKind() {
    ClassBook book;
    addRows(book, sampleRows());
    const QList<PupilSummary> table = book.table(Spanish);
    const QString page = QString::fromUtf8(ClassTablePage::html(table));
    const qsizetype start = page.indexOf(QStringLiteral("<svg"));
    const qsizetype end = page.indexOf(QStringLiteral("</svg>"));
    QVERIFY(start >= 0 && end > start);
    // The chart is well-formed XML, one bar for each kind, with its label and count.
    QXmlStreamReader svg(page.mid(start, end + 6 - start));
    QMap<QString, int> counts;
    QMap<QString, int> widths;
    QStringList texts;
    QString kind;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.name() == QLatin1String("g")) {
            kind = svg.attributes().value("data-fallo").toString();
            counts[kind] = svg.attributes().value("data-cuenta").toInt();
        } else if (svg.name() == QLatin1String("rect")) {
            widths[kind] = svg.attributes().value("width").toInt();
        } else if (svg.name() == QLatin1String("text")) {
            texts << svg.readElementText();
        }
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    // Empty squares: 2 + 1 + 1; the front and rear swapped: 2; one each of the other cross and
    // another view; no side views or plan swapped.
    const QMap<QString, int> expected{
        {"vacio", 4},     {"otra_cruz", 1},        {"planta_inferior", 0},
        {"laterales", 0}, {"alzado_posterior", 2}, {"otra_vista", 1}};
    QCOMPARE(counts, expected);
    QCOMPARE(widths["vacio"], 380);
    QCOMPARE(widths["alzado_posterior"], 190);
    QCOMPARE(widths["laterales"], 0);
    for (int k = 0; k < Mistakes::Count; ++k) {
        const Mistake mistake = static_cast<Mistake>(k);
        QVERIFY(texts.contains(Mistakes::label(mistake)));
        QVERIFY(texts.contains(QString::number(expected[Mistakes::code(mistake)])));
    }
}

void TestClassBook::pageEscapesNamesAndNeedsNothingElse() {
    ClassBook book;
    addRows(book, {MailFixture::row(QStringLiteral("<script>alert(1)</script> & Eva"),
                                    QStringLiteral("\"A\""), 1, {})});
    const QString page = QString::fromUtf8(ClassTablePage::html(book.table(Spanish)));
    QVERIFY(page.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; Eva")));
    QVERIFY(page.contains(QStringLiteral("<td>&quot;A&quot;</td>")));
    QVERIFY(!page.contains(QStringLiteral("<script")));
    for (const char* outside : {"src=", "href=", "url(", "@import", "<link"})
        QVERIFY2(!page.contains(QLatin1String(outside)), outside);
    QVERIFY(page.contains(QStringLiteral("<style>")));
    QVERIFY(page.contains(QStringLiteral("<td class=\"n\">12 de 12</td>")));
    QVERIFY(page.contains(QStringLiteral("<td class=\"n\">100 %</td>")));
}

void TestClassBook::summaryCountsNamedPupilsApart() {
    ClassBook book;
    addRows(book, {row(QStringLiteral("Ana"), 10, 1, RunA), row({}, 10, 2, RunB),
                   row({}, 10, 3, RunC), MailFixture::row("Eva", "3º B", 4, {})});
    const QList<PupilSummary> table = book.table(Spanish);
    QCOMPARE(ClassTablePage::summary(ClassBook::census(table)),
             QStringLiteral("2 alumnos en 2 grupos y 2 resultados sin nombre; 4 hojas corregidas"));
    QVERIFY(QString::fromUtf8(ClassTablePage::html(table))
                .contains(QStringLiteral("<td class=\"sin\">(sin nombre) bbbbbbbb</td>")));
    ClassBook one;
    addRows(one, {row(QStringLiteral("Ana"), 10, 1, RunA)});
    QCOMPARE(ClassTablePage::summary(ClassBook::census(one.table(Spanish))),
             QStringLiteral("1 alumno en 1 grupo; 1 hoja corregida"));
}

void TestClassBook::reportTextRefusesWhatTheBoardNeverWrites_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QList<int>>("badLines");
    const QString good = QStringLiteral("Práctica de Revadiz Ivuvode \r\nAlumno: Ana\r\n"
                                        "Grupo : B\r\n%1\r\nAciertos: 9 de 12 (75 %)\r\n")
                             .arg(QString(46, QLatin1Char('_')));
    QTest::newRow("as written") << good << 1 << QList<int>{};
    QTest::newRow("line feeds alone, title without its blank")
        << QString(good).remove(QLatin1Char('\r')).replace("Ivuvode \n", "Ivuvode\n") << 1
        << QList<int>{};
    QTest::newRow("title alone") << good.left(good.indexOf('\n') + 1) << 0 << QList<int>{1};
    QTest::newRow("score line changed")
        << QString(good).replace("9 de 12", "nueve de 12") << 0 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("short rule") << QString(good).replace(QString(46, '_'), QString(45, '_')) << 0
                                << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("score too big to be a run")
        << QString(good).replace("9 de 12", "9 de 99999999") << 0 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("a block after a foreign line") << "hola\r\n" + good << 1 << QList<int>{1};
}

void TestClassBook::reportTextRefusesWhatTheBoardNeverWrites() {
    QFETCH(QString, text);
    QFETCH(int, blocks);
    QFETCH(QList<int>, badLines);
    const ReportText::Reading reading = ReportText::read(text);
    QCOMPARE(reading.blocks.size(), blocks);
    QCOMPARE(reading.badLines, badLines);
    if (blocks == 1)
        QCOMPARE(reading.blocks[0], (ReportBlock{"Ana", "B", 9, 12}));
}

void TestClassBook::textCharsets_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("text");
    const QString name = QStringLiteral("Begoña Ibáñez €");
    const QByteArray utf8 = name.toUtf8();
    const QByteArray cp1252 = "Bego\xF1"
                              "a Ib\xE1\xF1"
                              "ez \x80";
    QTest::newRow("UTF-8 unlabelled") << utf8 << QByteArray() << name;
    QTest::newRow("Windows-1252 unlabelled") << cp1252 << QByteArray() << name;
    QTest::newRow("Windows-1252 labelled UTF-8") << cp1252 << QByteArray("UTF-8") << name;
    QTest::newRow("Windows-1252 labelled Latin-1") << cp1252 << QByteArray("ISO-8859-1") << name;
    QTest::newRow("UTF-8 labelled Latin-1") << utf8 << QByteArray("iso-8859-1") << name;
    QTest::newRow("Latin-9") << QByteArray("Bego\xF1"
                                           "a Ib\xE1\xF1"
                                           "ez \xA4")
                             << QByteArray("ISO-8859-15") << name;
    QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char*>(name.utf16()),
                                          name.size() * 2)
                            << QByteArray("utf-16le") << name;
    QTest::newRow("unknown label") << cp1252 << QByteArray("x-no-such-set") << name;
}

void TestClassBook::textCharsets() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, label);
    QFETCH(QString, text);
    QCOMPARE(QString::fromUtf8(TextCharset::toUtf8(bytes, label)), text);
}

QTEST_GUILESS_MAIN(TestClassBook)
#include "tst_classbook.moc"
