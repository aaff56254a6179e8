/*
 * Feeds a ClassBook in its two ways, with whole runs of report blocks and with single record
 * lines, and checks the table it makes of them. That table then goes to the spreadsheet and web
 * page writers, whose output is read back and compared. The last tests cover the steps before the
 * book: splitting report text into blocks and turning bytes of various charsets into UTF-8. The
 * tables are asked for with a fixed Spanish locale, so the expected order does not depend on the
 * machine.
 */
#include "results/ClassBook.h"
#include "results/ClassTableCsv.h"
#include "results/ClassTablePage.h"
#include "results/ReportText.h"
#include "results/TextCharset.h"

#include "MailFixture.h"

#include <QXmlStreamReader>
#include <QtTest>

// The mark book's rules (what counts once, how runs of result.txt add up, the order of the
// table) and what it writes: the spreadsheet file and the web page with its chart.
class TestClassBook : public QObject {
    Q_OBJECT

private slots:
    void reportRuns_data();
    void reportRuns();
    void recordLinesCountOnce();
    void tableIsSortedAsTheLanguageSorts();
    void percentageRoundsHalvesToEven_data();
    void percentageRoundsHalvesToEven();
    void commonMistakeTakesTheEarlierKindOnATie();
    void spreadsheetFileQuotesAsTheRecord();
    void pageChartCountsEachKind();
    void pageEscapesNamesAndNeedsNothingElse();
    void reportTextRefusesWhatTheBoardNeverWrites_data();
    void reportTextRefusesWhatTheBoardNeverWrites();
    void textCharsets_data();
    void textCharsets();
};

namespace {

using Run = QList<ReportBlock>;

// The group is the same for all, so the rows of reportRuns differ only by pupil and score.
ReportBlock block(const QString& pupil, int right, int dealt) {
    return {pupil, QStringLiteral("3º A"), right, dealt};
}

// Flattens each pupil to group|pupil|sheets|right|dealt, so that one comparison covers the order
// of the rows, their number and their totals.
QStringList tableText(const ClassBook& book) {
    QStringList rows;
    for (const PupilSummary& pupil : book.table(QLocale(QLocale::Spanish, QLocale::Spain)))
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(pupil.group, pupil.pupil)
                    .arg(pupil.sheets)
                    .arg(pupil.right)
                    .arg(pupil.dealt);
    return rows;
}

// Rows go in as formatted UTF-8 lines, so the book has to parse them as it would any record line.
void addRows(ClassBook& book, const QList<ResultsRow>& rows) {
    for (const ResultsRow& row : rows)
        book.addRecordLine(ResultsRecord::format(row).toUtf8());
}

// Three sheets with 3, 3 and 2 mistakes, in two groups. The chart test relies on these exact
// counts, so a change here changes its expected numbers and bar widths.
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

// Makes the list of runs usable as a test column. The macro must stand outside any namespace and
// before the first addColumn of this type.
Q_DECLARE_METATYPE(QList<Run>)

void TestClassBook::reportRuns_data() {
    QTest::addColumn<QList<Run>>("files");
    QTest::addColumn<QStringList>("rows");
    // Scores in a run are running totals: the second block, 20 of 24, already includes the 10 of
    // 12 of the first. A pupil's last block is therefore the one that counts.
    const ReportBlock first = block(QStringLiteral("Ana"), 10, 12);
    const ReportBlock second = block(QStringLiteral("Ana"), 20, 24);
    QTest::newRow("one file") << QList<Run>{{first}} << QStringList{"3º A|Ana|1|10|12"};
    // The first file is the beginning of the second, so both are one run and the total is 20 of
    // 24, not 30 of 36.
    QTest::newRow("later file holds the earlier")
        << QList<Run>{{first}, {first, second}} << QStringList{"3º A|Ana|2|20|24"};
    // The order of reading must not matter: the shorter file adds nothing after the longer one
    // either.
    QTest::newRow("later file read first")
        << QList<Run>{{first, second}, {first}} << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("same file twice")
        << QList<Run>{{first, second}, {first, second}} << QStringList{"3º A|Ana|2|20|24"};
    // Different first blocks mean separate runs, which add up: 10 + 7 = 17 right and 12 + 12 = 24
    // dealt.
    QTest::newRow("two runs") << QList<Run>{{first}, {block(QStringLiteral("Ana"), 7, 12)}}
                              << QStringList{"3º A|Ana|2|17|24"};
    // Sharing a first block is not enough to be one run. Neither file is the beginning of the
    // other, so their last blocks add up: 20 + 15 = 35 and 24 + 24 = 48.
    QTest::newRow("two runs that begin alike")
        << QList<Run>{{first, second}, {first, block(QStringLiteral("Ana"), 15, 24)}}
        << QStringList{"3º A|Ana|4|35|48"};
    // Eva has a single block yet two sheets: sheets follow from the number dealt, 24 / 12, and not
    // from the number of blocks.
    QTest::newRow("two pupils in one run, each by their last block")
        << QList<Run>{{first, block(QStringLiteral("Eva"), 14, 24), second}}
        << QStringList{"3º A|Ana|2|20|24", "3º A|Eva|2|14|24"};
    // The blanks are dropped before pupils are matched, so both runs fall to one Ana: 10 + 5 = 15
    // of 24.
    QTest::newRow("blanks typed around a name")
        << QList<Run>{{first}, {block(QStringLiteral(" Ana "), 5, 12)}}
        << QStringList{"3º A|Ana|2|15|24"};
    // A pupil with nothing dealt still gets a row, with zeros.
    QTest::newRow("nothing dealt yet")
        << QList<Run>{{block(QStringLiteral("Ana"), 0, 0)}} << QStringList{"3º A|Ana|0|0|0"};
}

void TestClassBook::reportRuns() {
    QFETCH(QList<Run>, files);
    QFETCH(QStringList, rows);
    ClassBook book;
    for (const Run& run : files)
        book.addRun(run);
    QCOMPARE(tableText(book), rows);
}

void TestClassBook::recordLinesCountOnce() {
    ClassBook book;
    const QByteArray line = ResultsRecord::format(sampleRows()[0]).toUtf8();
    QCOMPARE(book.addRecordLine(line), ClassBook::RecordLine::Counted);
    QCOMPARE(book.addRecordLine(line), ClassBook::RecordLine::Repeated);
    // Too few fields to be a record line. It must be refused without adding a pupil, which the
    // table below confirms.
    QCOMPARE(book.addRecordLine("2026-03-09,Ana"), ClassBook::RecordLine::Invalid);
    // Reported once, however many later mails repeat it.
    QCOMPARE(book.addRecordLine("2026-03-09,Ana"), ClassBook::RecordLine::Repeated);
    // One sheet only, although the line came twice: 12 squares less 3 mistakes leave 9.
    QCOMPARE(tableText(book), QStringList{"B|Ana|1|9|12"});
}

void TestClassBook::tableIsSortedAsTheLanguageSorts() {
    ClassBook book;
    // Groups and names go in out of order. Comparing plain character codes would put "10º A"
    // before "2º A", "Zoe" before "beatriz" and the accented names last.
    for (const char* group : {"10º A", "2º B", "2º A", ""})
        for (const char* pupil : {"Zoe", "Álvaro", "beatriz", "Óscar"})
            book.addRun({{QString::fromUtf8(pupil), QString::fromUtf8(group), 1, 12}});
    QStringList order;
    for (const PupilSummary& pupil : book.table(QLocale(QLocale::Spanish, QLocale::Spain)))
        order << pupil.group + "|" + pupil.pupil;
    QStringList expected;
    // No group comes first, then numbers by value; names ignore case and place accented letters
    // beside their plain ones.
    for (const char* group : {"", "2º A", "2º B", "10º A"})
        for (const char* pupil : {"Álvaro", "beatriz", "Óscar", "Zoe"})
            expected << QString::fromUtf8(group) + "|" + QString::fromUtf8(pupil);
    QCOMPARE(order, expected);
}

void TestClassBook::percentageRoundsHalvesToEven_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("dealt");
    QTest::addColumn<qint64>("percentage");
    // 2100 / 24 = 87.5 lies between 87 and 88, and the even one wins.
    QTest::newRow("87.5 up to 88") << 21 << 24 << qint64(88);
    // This row tells the rule from ordinary rounding, which would take 12.5 up to 13.
    QTest::newRow("12.5 down to 12") << 3 << 24 << qint64(12);
    QTest::newRow("37.5 up to 38") << 9 << 24 << qint64(38);
    // 1800 / 12 = 150: the value is not capped at 100.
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
    // With nothing dealt there is no percentage to give; the spreadsheet test expects an empty
    // cell for it.
    pupil.dealt = 0;
    QVERIFY(!pupil.percentage());
}

void TestClassBook::commonMistakeTakesTheEarlierKindOnATie() {
    PupilSummary pupil;
    // A new summary has all its counters at zero, and then no kind may be named.
    QVERIFY(!pupil.commonMistake());
    // OtherView is filled first and still loses the tie at 3, so the order of the kinds decides
    // and not the order of counting.
    pupil.mistakes[static_cast<std::size_t>(Mistake::OtherView)] = 3;
    pupil.mistakes[static_cast<std::size_t>(Mistake::LeftAndRight)] = 3;
    pupil.mistakes[static_cast<std::size_t>(Mistake::Empty)] = 2;
    QCOMPARE(pupil.commonMistake(), Mistake::LeftAndRight);
}

void TestClassBook::spreadsheetFileQuotesAsTheRecord() {
    ClassBook book;
    // The name needs quoting for its comma and its quotes, and the group has a leading blank that
    // must be gone in the output.
    addRows(book, {MailFixture::row(QStringLiteral("Núñez, \"Pepe\""), QStringLiteral(" 2º B"), 1,
                                    {Mistake::OtherCross})});
    // Eva has no sheets, to see what the computed columns hold when there is nothing to compute
    // from.
    book.addRun({{QStringLiteral("Eva"), QStringLiteral("A"), 0, 0}});
    const QByteArray csv =
        ClassTableCsv::format(book.table(QLocale(QLocale::Spanish, QLocale::Spain)));
    QVERIFY(csv.endsWith("\r\n"));
    const QStringList lines = QString::fromUtf8(csv).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4); // header, two pupils, nothing after the last line end
    QCOMPARE(lines[0], QStringLiteral("Grupo,Alumno,Hojas,Aciertos,Vistas,Porcentaje,"
                                      "Fallo más frecuente"));
    // Numbers sort before letters.
    QCOMPARE(ResultsRecord::splitFields(lines[1]),
             (QStringList{"2º B", "Núñez, \"Pepe\"", "1", "11", "12", "92",
                          Mistakes::label(Mistake::OtherCross)}));
    // The counts are written as 0, but percentage and mistake stay empty.
    QCOMPARE(ResultsRecord::splitFields(lines[2]),
             (QStringList{"A", "Eva", "0", "0", "0", "", ""}));
    // Checks the raw text as well, since splitFields alone would accept whatever quoting it can
    // undo itself.
    QVERIFY(lines[1].startsWith(QStringLiteral("2º B,\"Núñez, \"\"Pepe\"\"\",1,")));
}

void TestClassBook::pageChartCountsEachKind() {
    ClassBook book;
    addRows(book, sampleRows());
    const QList<PupilSummary> table = book.table(QLocale(QLocale::Spanish, QLocale::Spain));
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
        // Each g element opens one kind; the rect that follows is booked under that kind until the
        // next g.
        if (svg.name() == QLatin1String("g")) {
            kind = svg.attributes().value("data-fallo").toString();
            counts[kind] = svg.attributes().value("data-cuenta").toInt();
        } else if (svg.name() == QLatin1String("rect")) {
            widths[kind] = svg.attributes().value("width").toInt();
        } else if (svg.name() == QLatin1String("text")) {
            // Reads on to the closing tag, and raises a parser error if the text element holds
            // other elements.
            texts << svg.readElementText();
        }
    }
    // The loop also ends on a parse error, so without this check a broken chart would show up only
    // as missing counts.
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    // Empty squares: 2 + 1 + 1; the front and rear swapped: 2; one each of the other cross and
    // another view; no side views or plan swapped.
    const QMap<QString, int> expected{
        {"vacio", 4},     {"otra_cruz", 1},        {"planta_inferior", 0},
        {"laterales", 0}, {"alzado_posterior", 2}, {"otra_vista", 1}};
    // Compares whole maps, so a missing or extra kind fails too. Whoever adds a kind of mistake
    // has to add its code to the expected map, with 0 if the samples lack it.
    QCOMPARE(counts, expected);
    // The largest count, 4, gets the full 380 and the others their share: 380 x 2 / 4 = 190 for a
    // count of 2, and no width for 0.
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
    // Name and group carry the characters that HTML reserves. The empty list of mistakes gives the
    // full score expected further down, 12 de 12 and 100 %.
    addRows(book, {MailFixture::row(QStringLiteral("<script>alert(1)</script> & Eva"),
                                    QStringLiteral("\"A\""), 1, {})});
    const QString page = QString::fromUtf8(
        ClassTablePage::html(book.table(QLocale(QLocale::Spanish, QLocale::Spain))));
    QVERIFY(page.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; Eva")));
    QVERIFY(page.contains(QStringLiteral("<td>&quot;A&quot;</td>")));
    // Holds for the whole page: neither the name nor the page itself may bring in a script
    // element.
    QVERIFY(!page.contains(QStringLiteral("<script")));
    // Each of these would let the page point to something outside itself; the name contains none
    // of them, so a hit comes from the page's own markup.
    for (const char* outside : {"src=", "href=", "url(", "@import", "<link"})
        QVERIFY2(!page.contains(QLatin1String(outside)), outside);
    QVERIFY(page.contains(QStringLiteral("<style>")));
    QVERIFY(page.contains(QStringLiteral("<td class=\"n\">12 de 12</td>")));
    QVERIFY(page.contains(QStringLiteral("<td class=\"n\">100 %</td>")));
}

void TestClassBook::reportTextRefusesWhatTheBoardNeverWrites_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blocks");
    // Line numbers start at 1. The good text has five lines: title, pupil, group, rule and score.
    QTest::addColumn<QList<int>>("badLines");
    // The %1 becomes the rule of 46 underscores. The percent sign of the score is followed by a
    // bracket, not a digit, so arg() leaves it alone.
    const QString good = QStringLiteral("Práctica de Revadiz Ivuvode \r\nAlumno: Ana\r\n"
                                        "Grupo : B\r\n%1\r\nAciertos: 9 de 12 (75 %)\r\n")
                             .arg(QString(46, QLatin1Char('_')));
    QTest::newRow("as written") << good << 1 << QList<int>{};
    QTest::newRow("line feeds alone, title without its blank")
        << QString(good).remove(QLatin1Char('\r')).replace("Ivuvode \n", "Ivuvode\n") << 1
        << QList<int>{};
    // Cuts the text after its first line end: a block that has only begun is reported and not
    // counted.
    QTest::newRow("title alone") << good.left(good.indexOf('\n') + 1) << 0 << QList<int>{1};
    // One wrong line costs the whole block, so all five lines are reported and not just the fifth.
    QTest::newRow("score line changed")
        << QString(good).replace("9 de 12", "nueve de 12") << 0 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("short rule") << QString(good).replace(QString(46, '_'), QString(45, '_')) << 0
                                << QList<int>{1, 2, 3, 4, 5};
    // The line has the right form here; the number alone makes the block unacceptable.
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
    // Every row that yields a block contains the same one, so the fields can be checked in one
    // place.
    if (blocks == 1)
        QCOMPARE(reading.blocks[0], (ReportBlock{"Ana", "B", 9, 12}));
}

void TestClassBook::textCharsets_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("text");
    const QString name = QStringLiteral("Begoña Ibáñez €");
    const QByteArray utf8 = name.toUtf8();
    // The same name in Windows-1252: F1 is ñ, E1 is á and 80 is the euro sign. The literals are
    // split where the next letter, a or e, would be read as a hex digit.
    const QByteArray cp1252 = "Bego\xF1"
                              "a Ib\xE1\xF1"
                              "ez \x80";
    QTest::newRow("UTF-8 unlabelled") << utf8 << QByteArray() << name;
    QTest::newRow("Windows-1252 unlabelled") << cp1252 << QByteArray() << name;
    // These bytes are not valid UTF-8, so the label cannot be right and the text is read as
    // Windows-1252.
    QTest::newRow("Windows-1252 labelled UTF-8") << cp1252 << QByteArray("UTF-8") << name;
    // In strict Latin-1 the byte 80 is a control character; the euro sign comes out only if this
    // label is read as Windows-1252.
    QTest::newRow("Windows-1252 labelled Latin-1") << cp1252 << QByteArray("ISO-8859-1") << name;
    // The reverse case: bytes that are valid UTF-8 are taken as such in spite of the label.
    QTest::newRow("UTF-8 labelled Latin-1") << utf8 << QByteArray("iso-8859-1") << name;
    // Here the label has to be obeyed: A4 is the euro sign in ISO-8859-15 but a different currency
    // sign in Windows-1252.
    QTest::newRow("Latin-9") << QByteArray("Bego\xF1"
                                           "a Ib\xE1\xF1"
                                           "ez \xA4")
                             << QByteArray("ISO-8859-15") << name;
    // The length is given in bytes, two for each of the 15 units, because the text contains zero
    // bytes and would otherwise end at the first of them.
    QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char*>(name.utf16()),
                                          name.size() * 2)
                            << QByteArray("utf-16le") << name;
    // A label nobody knows must not lose the text: the result is the same as without a label.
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
