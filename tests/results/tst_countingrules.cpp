/*
 * Builds a class book in memory from small sets of record rows and report blocks, then compares
 * its table, written as lines of text, with the expected one. Each data row of the main test is
 * one set of inputs; bookOf gives every input its own source and adds them in the order listed, so
 * the same inputs listed the other way round test that reading order does not matter. Dates and
 * send identifiers matter as much as figures, because they tell a repeated mail from a new run
 * with equal results. A separate test checks how bad and repeated lines of a record are reported.
 */
#include "model/BoardModel.h"
#include "results/ClassBook.h"

#include "MailFixture.h"

#include <QTest>

// Counting each run once, whatever brought it: sets of inputs (rows of results records, copies
// of result.txt, both in one mail; mailed with a date and a Message-ID, or loose) and the class
// table each set must give.
class TestCountingRules : public QObject {
    Q_OBJECT

private slots:
    void countingRules_data();
    void countingRules();
    void recordLinesCountOnce();
};

namespace {

using Run = QList<ReportBlock>;

const QLocale Spanish(QLocale::Spanish, QLocale::Spain);

// The figures are running totals of the run, not those of one sheet: 10 of 12 followed by 20 of 24
// means two sheets with 10 right in each.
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

// The identifier serves both as the send's identity and, with ".eml", as the mark. Two inputs made
// with the same id and date therefore stand for one mail read twice.
Input mailed(const Run& blocks, const QString& id, const QDateTime& sent) {
    return {{}, blocks, id + QStringLiteral(".eml"), sent, id};
}

// With neither date nor identifier, a loose copy can be matched to a run by its blocks alone.
Input loose(const Run& blocks) {
    return {{}, blocks, QStringLiteral("result.txt"), {}, {}};
}

// A mail of an earlier version: the whole record and the run's result.txt.
Input both(const QList<ResultsRow>& rows, const Run& blocks) {
    return {rows, blocks, QStringLiteral("a.eml"), at(9, 12), QStringLiteral("a")};
}

// Loose unless a date and an identifier are given. The mark matters for rows without name and run,
// which the table shows under it.
Input record(const QList<ResultsRow>& rows, const QString& mark = QStringLiteral("r.csv"),
             const QDateTime& sent = {}, const QString& id = {}) {
    return {rows, {}, mark, sent, id};
}

using MailFixture::scoredRow;

const QString RunA = QStringLiteral("aaaaaaaa-1111-4111-8111-111111111111");
const QString RunB = QStringLiteral("bbbbbbbb-2222-4222-8222-222222222222");
const QString RunC = QStringLiteral("cccccccc-3333-4333-8333-333333333333");

// The first arg call puts both names in at one pass; each later call fills the lowest number still
// open, so the calls must keep the order of the columns.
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

// The list of byte arrays owns the text that the views point into, so it has to outlive the call
// to the book.
void addRecord(ClassBook& book, const QList<ResultsRow>& rows, int source,
               const std::optional<ReportBlock>& sentWith = {}) {
    QList<QByteArray> lines;
    for (const ResultsRow& row : rows)
        lines << ResultsRecord::format(row).toUtf8();
    book.addRecord(QList<QByteArrayView>(lines.begin(), lines.end()), source, sentWith);
}

ClassBook bookOf(const Inputs& inputs) {
    ClassBook book;
    for (const Input& input : inputs) {
        const int source = book.addSource({input.mark, input.mark, input.sent, input.sendId});
        // An input without rows is taken as a report. With rows, only the last block goes along,
        // since it holds the totals of the run at the time of sending.
        if (input.rows.isEmpty())
            book.addReport(input.blocks, source);
        else
            addRecord(book, input.rows, source,
                      input.blocks.isEmpty() ? std::nullopt
                                             : std::optional<ReportBlock>(input.blocks.last()));
    }
    return book;
}

} // namespace

// Lets Qt Test carry the list of inputs from the data function to QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Inputs)

void TestCountingRules::countingRules_data() {
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("table");
    // Both longer runs start from this block: one adds 10 right of 12, the other 5 of 12.
    const ReportBlock first = block(QStringLiteral("Ana"), 10, 12);
    const ReportBlock second = block(QStringLiteral("Ana"), 20, 24);
    const ReportBlock other = block(QStringLiteral("Ana"), 15, 24);
    const QString ana = QStringLiteral("Ana");

    // Copies of result.txt.
    QTest::newRow("one file") << Inputs{loose({first})} << QStringList{"3º A|Ana|1|10|12"};
    // The first file is the beginning of the second, so it adds nothing: 20 of 24, not 30 of 36.
    QTest::newRow("later file holds the earlier")
        << Inputs{loose({first}), loose({first, second})} << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("later file read first")
        << Inputs{loose({first, second}), loose({first})} << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("same file twice") << Inputs{loose({first, second}), loose({first, second})}
                                     << QStringList{"3º A|Ana|2|20|24"};
    // A total of 7 of 12 cannot go on from 10 of 12, so the blocks are two runs and add up to 17
    // of 24.
    QTest::newRow("two runs") << Inputs{loose({first}), loose({block(ana, 7, 12)})}
                              << QStringList{"3º A|Ana|2|17|24"};
    // The shared first block does not join them, because neither file is the beginning of the
    // other: 20 + 15 right of 24 + 24.
    QTest::newRow("two runs that begin alike")
        << Inputs{loose({first, second}), loose({first, other})} << QStringList{"3º A|Ana|4|35|48"};
    // Eva's block stands between Ana's two, yet each pupil's totals run on separately. Adding all
    // of Ana's blocks would wrongly give 30 of 36.
    QTest::newRow("two pupils in one run, each by their last block")
        << Inputs{loose({first, block(QStringLiteral("Eva"), 14, 24), second})}
        << QStringList{"3º A|Ana|2|20|24", "3º A|Eva|2|14|24"};
    QTest::newRow("blanks typed around a name")
        << Inputs{loose({first}), loose({block(QStringLiteral(" Ana "), 5, 12)})}
        << QStringList{"3º A|Ana|2|15|24"};
    // A pupil with nothing dealt still gets a row, with no sheets.
    QTest::newRow("nothing dealt yet")
        << Inputs{loose({block(ana, 0, 0)})} << QStringList{"3º A|Ana|0|0|0"};
    // The longer mail is read first but was sent later, so the dates show that the short one is
    // its beginning.
    QTest::newRow("mails of one run, read in any order")
        << Inputs{mailed({first, second}, "m2", at(9, 10, 30)), mailed({first}, "m1", at(9, 10))}
        << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("one mail read twice")
        << Inputs{mailed({first}, "m1", at(9, 10)), mailed({first}, "m1", at(9, 10))}
        << QStringList{"3º A|Ana|1|10|12"};
    // Same blocks as in the case above, but with another identifier and day: 10 + 10 of 24.
    // Merging on figures alone would lose a sheet.
    QTest::newRow("the same blocks sent by two runs")
        << Inputs{mailed({first}, "lunes", at(2, 10)), mailed({first}, "martes", at(3, 10))}
        << QStringList{"3º A|Ana|2|20|24"};
    // Monday's 10 of 12 stands alone, while Tuesday's second mail takes in Tuesday's first: 10 +
    // 20 right of 12 + 24.
    QTest::newRow("a run that begins as an earlier one")
        << Inputs{mailed({first}, "lunes", at(2, 10)), mailed({first}, "martes-1", at(3, 10)),
                  mailed({first, second}, "martes-2", at(3, 10, 30))}
        << QStringList{"3º A|Ana|3|30|36"};
    // The blocks of a run only grow, so a later mail with fewer cannot be the same run, even
    // though its block begins the earlier one.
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
        << Inputs{record({scoredRow({}, 10, 1, RunA), scoredRow({}, 11, 2, RunB),
                          scoredRow(ana, 12, 3, RunC)})}
        << QStringList{"|(sin nombre) aaaaaaaa|1|10|12", "|(sin nombre) bbbbbbbb|1|11|12",
                       "3º A|Ana|1|12|12"};
    QTest::newRow("a run sent again under another name counts under the latest")
        << Inputs{record({scoredRow(ana, 10, 1, RunA)}, "1.eml", at(9, 10), "1"),
                  record({scoredRow(QStringLiteral("Ana Pérez"), 10, 1, RunA)}, "2.eml", at(9, 11),
                         "2")}
        << QStringList{"3º A|Ana Pérez|1|10|12"};
    // The row of minute 2 decides the name, although the mail with the older name was sent an hour
    // later. The row of minute 1 is in both and counts once: 10 + 9 of 24.
    QTest::newRow("the copy with the later row names the run")
        << Inputs{record({scoredRow(QStringLiteral("Ana Pérez"), 10, 1, RunA),
                          scoredRow(QStringLiteral("Ana Pérez"), 9, 2, RunA)},
                         "2.eml", at(9, 11), "2"),
                  record({scoredRow(ana, 10, 1, RunA)}, "1.eml", at(9, 12), "1")}
        << QStringList{"3º A|Ana Pérez|2|19|24"};
    // The copy without a name has the latest row, of minute 5, yet the name holds and that row
    // counts for Ana: 10 + 8 of 24.
    QTest::newRow("a name before none")
        << Inputs{record({scoredRow(ana, 10, 1, RunA)}, "1.eml", at(9, 10), "1"),
                  record({scoredRow({}, 10, 1, RunA), scoredRow({}, 8, 5, RunA)})}
        << QStringList{"3º A|Ana|2|18|24"};
    // The second row adds 3 right and nothing dealt, so 9 + 3 gives 12 of 12 on a single sheet.
    QTest::newRow("a deal corrected again is no new sheet")
        << Inputs{record({scoredRow(ana, 9, 1, RunA), scoredRow(ana, 3, 2, RunA, 0)})}
        << QStringList{"3º A|Ana|1|12|12"};
    // Without a run identifier the mail is what keeps such rows apart. The row with 10 right is in
    // both mails and stays with the first, which leaves the second just the 11.
    QTest::newRow("earlier rows without a name stay apart by mail")
        << Inputs{record({scoredRow({}, 10, 1, {})}, "1.eml"),
                  record({scoredRow({}, 10, 1, {}), scoredRow({}, 11, 2, {})}, "2.eml")}
        << QStringList{"|(sin nombre) 1.eml|1|10|12", "|(sin nombre) 2.eml|1|11|12"};
    QTest::newRow("earlier rows without a name take the report's name")
        << Inputs{both({scoredRow({}, 10, 1, {}), scoredRow(ana, 10, 2, {})}, {first, second})}
        << QStringList{"3º A|Ana|2|20|24"};
    // The report's 12 views cover one sheet, the last row. The earlier row, 7 right, lies outside
    // it and stays without a name.
    QTest::newRow("only the rows the report counts take its name")
        << Inputs{both({scoredRow({}, 7, 1, {}), scoredRow({}, 10, 2, {})}, {first})}
        << QStringList{"|(sin nombre) a.eml|1|7|12", "3º A|Ana|1|10|12"};

    // result.txt and a record of the same run.
    QTest::newRow("loose report and record of one run")
        << Inputs{loose({first, second}),
                  record({scoredRow(ana, 10, 1, RunA), scoredRow(ana, 10, 2, RunA)})}
        << QStringList{"3º A|Ana|2|20|24"};
    QTest::newRow("loose report of the run's first send")
        << Inputs{record({scoredRow(ana, 10, 1, RunA), scoredRow(ana, 10, 2, RunA)}),
                  loose({first})}
        << QStringList{"3º A|Ana|2|20|24"};
    // The figures are equal, but the report has a date of its own, 2 March, so it counts as
    // another run: 10 + 10 of 24.
    QTest::newRow("report of an earlier run than the record's")
        << Inputs{mailed({first}, "lunes", at(2, 10)), record({scoredRow(ana, 10, 1, RunA)})}
        << QStringList{"3º A|Ana|2|20|24"};
    // The report fits the second and third rows, 10 and then 10 + 11 = 21 of 24. It adds nothing,
    // and the first row still counts: 9 + 10 + 11 of 36.
    QTest::newRow("loose report within a record of an earlier version")
        << Inputs{loose({block(ana, 10, 12), block(ana, 21, 24)}),
                  record({scoredRow(ana, 9, 1, {}), scoredRow(ana, 10, 2, {}),
                          scoredRow(ana, 11, 3, {})})}
        << QStringList{"3º A|Ana|3|30|36"};
    // Equal figures do not join a report to a record under another name.
    QTest::newRow("report of another pupil")
        << Inputs{loose({block(QStringLiteral("Eva"), 10, 12)}),
                  record({scoredRow(ana, 10, 1, RunA)})}
        << QStringList{"3º A|Ana|1|10|12", "3º A|Eva|1|10|12"};
}

void TestCountingRules::countingRules() {
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, table);
    QCOMPARE(tableText(bookOf(inputs)), table);
}

void TestCountingRules::recordLinesCountOnce() {
    ClassBook book;
    const QByteArray line =
        ResultsRecord::format(
            MailFixture::row("Ana", "B", 1, {Mistake::Empty, Mistake::OtherView, Mistake::Empty}))
            .toUtf8();
    const int source = book.addSource({"a.eml", "a.eml", {}, {}});
    // One good line twice, then a broken one, an empty one and the same broken one again.
    const QList<QByteArrayView> lines{line, line, "2026-03-09,Ana", "", "2026-03-09,Ana"};
    // The result holds the positions, from zero, of the lines that could not be read. The empty
    // line is skipped, and the broken text at position 4 is not reported again after position 2.
    QCOMPARE(book.addRecord(lines, source), (QList<qsizetype>{2}));
    // Reported once, however many later mails repeat it.
    QCOMPARE(book.addRecord(lines, source), QList<qsizetype>{});
    // The good line was handed over four times in two calls and still makes one sheet, 9 of 12
    // after its three mistakes.
    QCOMPARE(tableText(book), QStringList{"B|Ana|1|9|12"});
}

QTEST_GUILESS_MAIN(TestCountingRules)
#include "tst_countingrules.moc"
