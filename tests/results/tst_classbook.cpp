/*
 * Tests the path from single results to the class table and its outputs. Rows in the record's text
 * form, or blocks of reports, go into a ClassBook under a source; table then yields sorted
 * PupilSummary entries, which ClassTableCsv and ClassTablePage turn into a spreadsheet file and a
 * web page. Other tests call the parts directly: the sums of a PupilSummary, the quoting of a
 * cell, the reading of report text and the conversion of bytes whose charset label may be wrong.
 */
#include "results/ClassBook.h"
#include "results/ClassTableCsv.h"
#include "results/ClassTablePage.h"
#include "results/ReportText.h"
#include "results/SpreadsheetCsv.h"
#include "results/TextCharset.h"

#include "MailFixture.h"

#include <QTest>
#include <QXmlStreamReader>

// The mark book's rules (what counts once, how runs of result.txt add up, the order of the
// table) and what it writes: the spreadsheet file and the web page with its chart.
class TestClassBook : public QObject {
    Q_OBJECT

private slots:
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

// A fixed locale keeps the expected order the same on machines set to another language.
const QLocale Spanish(QLocale::Spanish, QLocale::Spain);
// The runs differ within their first eight characters, the part the page shows for a result
// without a name.
const QString RunOne = QStringLiteral("0123abcd-1111-4111-8111-111111111111");
const QString RunTwo = QStringLiteral("4567abcd-2222-4222-8222-222222222222");
const QString RunThree = QStringLiteral("89abcdef-3333-4333-8333-333333333333");

void addRows(ClassBook& book, const QList<ResultsRow>& rows) {
    QList<QByteArray> lines;
    for (const ResultsRow& row : rows)
        lines << ResultsRecord::format(row).toUtf8();
    // The views point into lines, which therefore has to live at least until addRecord returns.
    book.addRecord(QList<QByteArrayView>(lines.begin(), lines.end()),
                   book.addSource({"r.csv", "r.csv", {}, {}}));
}

ResultsRow row(const QString& pupil, int right, int minute, const QString& run) {
    return MailFixture::scoredRow(pupil, right, minute, run);
}

// The using-declaration hides the row helper above, so these calls take a group and a list of
// mistakes instead of a score and a run. There are eight mistakes in all, four of them empty
// squares.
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

// Groups and names go in out of order. The table must take digits as numbers, 2º before 10º, put
// Álvaro before beatriz in spite of accent and capital, and start with the empty group.
void TestClassBook::tableIsSortedAsTheLanguageSorts() {
    ClassBook book;
    for (const char* group : {"10º A", "2º B", "2º A", ""})
        for (const char* pupil : {"Zoe", "Álvaro", "beatriz", "Óscar"})
            book.addReport({{QString::fromUtf8(pupil), QString::fromUtf8(group), 1, 12}},
                           book.addSource({}));
    addRows(book, {row({}, 5, 1, RunOne)});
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

// Halves go to the even neighbour: 21 / 24 is 87.5 and gives 88, 3 / 24 is 12.5 and gives 12.
// Rounding halves up would fail on the second, cutting them off on the first.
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
    // With nothing dealt there is no percentage at all, rather than 0 or a division by zero.
    pupil.dealt = 0;
    QVERIFY(!pupil.percentage());
}

// mistakes is indexed by the value of the enum. The later kind is set first, so the answer cannot
// come from the order of assignment; a summary without mistakes has no common one.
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
    // The comma and the quotes force quoting in the name, and the blank before 2º B has to be gone
    // in the table. One mistake leaves 11 of 12, 91.67 %, shown as 92.
    addRows(book, {MailFixture::row(QStringLiteral("Núñez, \"Pepe\""), QStringLiteral(" 2º B"), 1,
                                    {Mistake::OtherCross})});
    // 0 of 0 gives a row whose percentage and common mistake are empty fields.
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
    // splitFields undoes the quoting, so the raw text is looked at as well: inner quotes are
    // doubled.
    QVERIFY(lines[1].startsWith(QStringLiteral("2º B,\"Núñez, \"\"Pepe\"\"\",1,")));
}

// A text that starts with =, +, -, @, a tab or a carriage return gets an apostrophe in front, so
// the cell no longer begins like a formula. Quotes go outside the apostrophe where they are
// needed, as for the comma in =SUMA(1,2). A sign further in changes nothing.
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
    addRows(book, {row(text, 12, 1, RunOne)});
    // After the name come 1 sheet, 12 right of 12 dealt and 100 %, so a cell with a wrong quote or
    // apostrophe breaks the match.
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
    // This is where the closing tag starts; its 6 characters are added when the chart is cut out.
    const qsizetype end = page.indexOf(QStringLiteral("</svg>"));
    QVERIFY(start >= 0 && end > start);
    // The chart is well-formed XML, one bar for each kind, with its label and count.
    QXmlStreamReader svg(page.mid(start, end + 6 - start));
    QMap<QString, int> counts;
    QMap<QString, int> widths;
    QStringList texts;
    // Holds the kind of the latest g element, under which the width of a rect that follows is
    // filed.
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
    // The loop also ends at a syntax error, so this check tells a broken chart from a finished
    // one.
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    // Empty squares: 2 + 1 + 1; the front and rear swapped: 2; one each of the other cross and
    // another view; no side views or plan swapped.
    const QMap<QString, int> expected{
        {"vacio", 4},      {"otra_cruz", 1},        {"planta_inferior", 0},
        {"laterales", 0},  {"alzado_posterior", 2}, {"otra_vista", 1},
        {"descentrada", 0}};
    // Comparing whole maps also catches a kind that is missing or extra; those without mistakes
    // must be there with 0.
    QCOMPARE(counts, expected);
    // The highest count, 4, takes 380 and the others are in proportion: 2 / 4 of 380 is 190.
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
    // The two results without a name come from different runs and count as two, outside pupils and
    // groups; Ana and Eva are in different groups. Four rows make four sheets.
    addRows(book, {row(QStringLiteral("Ana"), 10, 1, RunOne), row({}, 10, 2, RunTwo),
                   row({}, 10, 3, RunThree), MailFixture::row("Eva", "3º B", 4, {})});
    const QList<PupilSummary> table = book.table(Spanish);
    QCOMPARE(ClassTablePage::summary(ClassBook::census(table)),
             QStringLiteral("2 alumnos en 2 grupos y 2 resultados sin nombre; 4 hojas corregidas"));
    QVERIFY(QString::fromUtf8(ClassTablePage::html(table))
                .contains(QStringLiteral("<td class=\"sin\">(sin nombre) 4567abcd</td>")));
    ClassBook one;
    addRows(one, {row(QStringLiteral("Ana"), 10, 1, RunOne)});
    QCOMPARE(ClassTablePage::summary(ClassBook::census(one.table(Spanish))),
             QStringLiteral("1 alumno en 1 grupo; 1 hoja corregida"));
}

void TestClassBook::reportTextRefusesWhatTheBoardNeverWrites_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QList<int>>("badLines");
    // A block of five lines: title, pupil, group, a rule of 46 underscores and the score. badLines
    // counts from 1, so a block refused as a whole gives 1 to 5.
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
    // The same name in Windows-1252, where \x80 is the euro sign. The literals are split because
    // the a or e that follows would be read as part of the hex escape.
    const QByteArray cp1252 = "Bego\xF1"
                              "a Ib\xE1\xF1"
                              "ez \x80";
    // In these rows the label is only a hint: valid UTF-8 is read as such even when labelled
    // Latin-1, and bytes that are not valid UTF-8 are read as Windows-1252 when the label is
    // missing, says UTF-8 or says Latin-1.
    QTest::newRow("UTF-8 unlabelled") << utf8 << QByteArray() << name;
    QTest::newRow("Windows-1252 unlabelled") << cp1252 << QByteArray() << name;
    QTest::newRow("Windows-1252 labelled UTF-8") << cp1252 << QByteArray("UTF-8") << name;
    QTest::newRow("Windows-1252 labelled Latin-1") << cp1252 << QByteArray("ISO-8859-1") << name;
    QTest::newRow("UTF-8 labelled Latin-1") << utf8 << QByteArray("iso-8859-1") << name;
    // As Thunderbird 153 labels a result.txt it attaches.
    QTest::newRow("Windows-1252 labelled Windows-1250")
        << QByteArray("Alumno: I\xF1"
                      "aki, 2\xBA B")
        << QByteArray("windows-1250") << QStringLiteral("Alumno: Iñaki, 2º B");
    // Here the label has to be followed: \xA4 is the euro sign in ISO-8859-15 but a different sign
    // in Windows-1252.
    QTest::newRow("Latin-9") << QByteArray("Bego\xF1"
                                           "a Ib\xE1\xF1"
                                           "ez \xA4")
                             << QByteArray("ISO-8859-15") << name;
    // size counts 16-bit units, so there are twice as many bytes.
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
