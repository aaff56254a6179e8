/*
 * Feeds small sheet texts to SolidModel and compares what comes back, or the ModelError thrown,
 * with tables of expected values. The checks climb from one line given to classify, through whole
 * texts given to parseObjects, to raw bytes that pass through decode first. A table-driven test is
 * a pair of slots: the one ending in _data fills the rows, and its partner fetches one row per run
 * by column name. The Spanish messages are part of what is compared, so rewording one in the model
 * breaks rows here.
 */
#include "sheets/ModelError.h"
#include "sheets/SolidModel.h"

#include <QTest>

using Line = SolidModel::Line;

namespace {

// Shares the int column with the Line values, so it must differ from each of them; otherwise a
// wrongly accepted line could pass as a refusal.
constexpr int kFault = -1; // in the kind column: the line is refused

} // namespace

// Qt Test finds the private slots through the meta-object and pairs a test with its table by name,
// so renaming a slot means renaming its _data partner too.
class TestSolidModel : public QObject {
    Q_OBJECT

private slots:
    void eachLineIsClassifiedOnItsOwn_data();
    void eachLineIsClassifiedOnItsOwn();
    void faultsNameTheirLine_data();
    void faultsNameTheirLine();
    void fileBytesAreDecoded_data();
    void fileBytesAreDecoded();
    void parseTakesOneObjectOnly();
    void describeLeavesOutWhatIsNotKnown();
};

void TestSolidModel::eachLineIsClassifiedOnItsOwn_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind"); // a Line, or kFault
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("words");
    // The carriage return counts as blank space, so a line from a file with CRLF endings still
    // classifies as blank.
    QTest::newRow("blank") << " \t\r" << int(Line::Blank) << 0 << "";
    QTest::newRow("comment") << "  # la base" << int(Line::Comment) << 0 << "";
    QTest::newRow("title") << "título: Escalón" << int(Line::Title) << 0 << "";
    QTest::newRow("title without accent, capitals, space before the colon")
        << "TITULO : Escalón" << int(Line::Title) << 0 << "";
    QTest::newRow("layer") << "capa" << int(Line::Layer) << 0 << "";
    QTest::newRow("numbered layer") << "Capa 2" << int(Line::Layer) << 0 << "";
    QTest::newRow("second object") << " Segundo   objeto\r" << int(Line::SecondObject) << 0 << "";
    QTest::newRow("row of every cell") << "  Xx.><vV^" << int(Line::Row) << 0 << "";
    // Columns count from 1 and a missing piece is reported where it should stand: «título» fills
    // columns 1 to 6, so the colon is due at 7.
    QTest::newRow("title without its colon")
        << "título Escalón" << kFault << 7 << "falta «:» tras «título»: escriba «título: Escalón»";
    // The indent counts towards the column: two spaces and six letters put the missing part at 9.
    // The message quotes the word as it was typed, without the accent.
    QTest::newRow("bare title word")
        << "  Titulo" << kFault << 9 << "escriba «Titulo: nombre del objeto»";
    QTest::newRow("unknown word")
        << "Escalón" << kFault << 0
        << "«Escalón» no es una fila de celdas ni una palabra clave; se esperaba una fila de "
           "celdas (X . > < v ^), «capa», «título: …», «segundo objeto» o un comentario que "
           "empiece por «#»";
    QTest::newRow("plural layer word is no keyword")
        << "capas" << kFault << 0 << "«capas» no es una fila de celdas";
    // Forty letters go in and thirty come back before the ellipsis, which keeps the message short
    // whatever the line's length.
    QTest::newRow("long line quoted short")
        << QString(40, QLatin1Char('z')) << kFault << 0 << "«" + QString(30, 'z') + "…»";
    // One stray character among cells still makes this a faulty row, not an unknown word, so the
    // error points at the character: two spaces, two cells, then column 5.
    QTest::newRow("row with a stray character") << "  XX#X" << kFault << 5 << "«#» no es una celda";
    QTest::newRow("row with a space inside")
        << "XX X" << kFault << 3 << "un espacio no es una celda";
    QTest::newRow("row with a control character")
        << "X\x01X" << kFault << 2 << "el carácter de control U+0001 no es una celda";
}

void TestSolidModel::eachLineIsClassifiedOnItsOwn() {
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, words);
    // An arbitrary number handed in with the line; the error has to carry it back, since a lone
    // line says nothing of its place in a file.
    constexpr int kNumber = 7;
    try {
        const Line found = SolidModel::classify(line, kNumber);
        QCOMPARE(int(found), kind);
    } catch (const ModelError& error) {
        // A valid row that throws lands here too, and fails with the error's own text.
        QVERIFY2(kind == kFault, qPrintable(error.describe()));
        QCOMPARE(error.line(), kNumber);
        QCOMPARE(error.column(), column);
        QVERIFY2(error.message().contains(words), qPrintable(error.message()));
    }
}

void TestSolidModel::faultsNameTheirLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");   // 0: the whole file
    QTest::addColumn<int>("column"); // 0: the whole line
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown line before rows that would not match it")
        << "capa\nXX\ntítulo Escalón\nXXX\n"
        << 3 << 7 << "falta «:» tras «título»: escriba «título: Escalón»";
    QTest::newRow("stray character in an indented row")
        << "# caja\ncapa\n  XX\n  X#\n"
        << 4 << 4 << "«#» no es una celda; las celdas son X (cubo), . (vacía) y > < v ^ (cuñas)";
    // A short row is marked just past its last cell, here column 2. In the next row, a long one,
    // the mark is on the first cell too many: one space, one allowed cell, then column 3.
    QTest::newRow("one cell against three")
        << "capa\nXXX\nX\n"
        << 3 << 2 << "esta fila tiene 1 celda y la primera tiene 3";
    QTest::newRow("three cells against one")
        << "capa\nX\n XXX\n"
        << 3 << 3 << "esta fila tiene 3 celdas y la primera tiene 1";
    QTest::newRow("one row against two") << "capa\nXX\nXX\ncapa\nXX\n"
                                         << 5 << 0 << "esta capa tiene 1 fila y la primera tiene 2";
    QTest::newRow("two rows against one")
        << "capa\nXX\ncapa\nXX\nXX\n"
        << 4 << 0 << "esta capa tiene 2 filas y la primera tiene 1";
    QTest::newRow("only empty cells") << "título: nada\ncapa\n...\n...\n"
                                      << 3 << 0 << "el objeto está vacío: todas sus celdas son «.»";
    QTest::newRow("second object of empty cells")
        << "X\nsegundo objeto\n..\n"
        << 3 << 0 << "el segundo objeto está vacío: todas sus celdas son «.»";
    QTest::newRow("empty file") << "" << 0 << 0 << "el archivo está vacío";
    QTest::newRow("blank lines only") << "\n  \n" << 0 << 0 << "el archivo está vacío";
    // A comment is enough for the file not to count as empty, hence the other message. The final
    // newline opens no further line, so the last one is 2.
    QTest::newRow("comments only: the last line")
        << "# solo un comentario\n\n"
        << 2 << 0 << "el archivo acaba sin ninguna fila de celdas (X . > < v ^)";
    QTest::newRow("empty first object")
        << "# nada\nsegundo objeto\nXX\n"
        << 2 << 0
        << "el primer objeto está vacío: no hay ninguna fila de celdas antes de «segundo objeto»";
    // The error names the «segundo objeto» line, 4, although a blank line follows it.
    QTest::newRow("empty second object, on its own line")
        << "capa\nXX\nXX\nsegundo objeto\n\n"
        << 4 << 0
        << "el segundo objeto está vacío: no hay ninguna fila de celdas después de «segundo "
           "objeto»";
    QTest::newRow("third object")
        << "XX\nsegundo objeto\nX.\n\nsegundo objeto\nXX\n"
        << 5 << 0
        << "otra línea «segundo objeto»: una hoja lleva uno o dos objetos, y el segundo ya "
           "empieza en la línea 2";
    QTest::newRow("second object faulty") << "XX\nsegundo objeto\nX?\n"
                                          << 3 << 2 << "«?» no es una celda";
    QTest::newRow("too large to read")
        << "XXXXXXXXX\n"
        << 1 << 0
        << "el objeto mide 9 celdas; en un cuadro de 100 píxeles caben como mucho 8 a una escala "
           "legible";
    QTest::newRow("second object too large") << "X\nsegundo objeto\nXXXXXXXXX\n"
                                             << 3 << 0 << "el segundo objeto mide 9 celdas";
    // The row is 29 cells wide, within the 32 that may be written, so it reaches the size check,
    // which must measure the nine filled cells alone.
    QTest::newRow("empty margins are not counted")
        << "capa\n" + QString(20, QLatin1Char('.')) + "XXXXXXXXX" + "\n"
        << 2 << 0 << "el objeto mide 9 celdas";
    // Reading stops at the first row or layer past the limit, before the faults that follow.
    const QString longRow(SolidModel::MaxWritten + 1, QLatin1Char('X'));
    // The leading space shifts the 33rd cell, the first past the limit, to column 34.
    QTest::newRow("row too long") << "capa\nX\n " + longRow + "\n?\n"
                                  << 3 << SolidModel::MaxWritten + 2
                                  << "esta fila tiene más de 32 celdas";
    QTest::newRow("too many rows")
        << QStringLiteral("X\n").repeated(SolidModel::MaxWritten + 1) + "?\n"
        << SolidModel::MaxWritten + 1 << 0 << "esta capa tiene más de 32 filas";
    QTest::newRow("too many layers")
        << QStringLiteral("capa\nX\n").repeated(SolidModel::MaxWritten + 1) + "?\n"
        << 2 * SolidModel::MaxWritten + 1 << 0 << "hay más de 32 capas";
}

void TestSolidModel::faultsNameTheirLine() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, message);
    try {
        SolidModel::parseObjects(text);
        QFAIL("the model was accepted");
    } catch (const ModelError& error) {
        QCOMPARE(error.line(), line);
        QCOMPARE(error.column(), column);
        // Compares the start of the message, so a row may leave out its tail but not its opening
        // words.
        QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
    }
}

void TestSolidModel::fileBytesAreDecoded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("latin1");
    QTest::addColumn<QString>("title"); // of the first object; empty: the bytes are refused
    // Begins with a newline to end the title line put before it, and holds a second, untitled
    // object, so the title compared must come from the first.
    const QByteArray objects = "\ncapa\nXX\nsegundo objeto\nX\n";
    QTest::newRow("UTF-8") << "t\xc3\xadtulo: Escal\xc3\xb3n" + objects << false << "Escalón";
    QTest::newRow("UTF-8 with a byte-order mark")
        << "\xef\xbb\xbft\xc3\xadtulo: Escal\xc3\xb3n" + objects << false << "Escalón";
    QTest::newRow("Latin-1") << "t\xedtulo: Escal\xf3n" + objects << true << "Escalón";
    // Bytes 0x93 and 0x94 are curly quotes in Windows-1252 but control codes in Latin-1; the
    // latin1 flag is expected for both encodings. The literal is split because \x93A would be read
    // as a single escape.
    QTest::newRow("Windows-1252 quotes") << "t\xedtulo: \x93"
                                            "A\x94" +
                                                objects
                                         << true << "“A”";
    // The length is given because the text holds zero bytes, at the first of which a plain C
    // string would end.
    QTest::newRow("UTF-16") << QByteArray("\xff\xfet\0\xed\0", 6) << false << "";
}

void TestSolidModel::fileBytesAreDecoded() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, latin1);
    QFETCH(QString, title);
    try {
        const SolidModel::Decoded decoded = SolidModel::decode(bytes);
        QCOMPARE(decoded.latin1, latin1);
        QCOMPARE(SolidModel::parseObjects(decoded.text).front().title(), title);
    } catch (const ModelError& error) {
        QVERIFY2(title.isEmpty(), qPrintable(error.describe()));
        QCOMPARE(error.line(), 0);
        QVERIFY2(error.message().contains("UTF-16"), qPrintable(error.message()));
    }
}

// Where parseObjects accepts two objects, parse must refuse the text at the «segundo objeto» line
// instead of quietly returning the first.
void TestSolidModel::parseTakesOneObjectOnly() {
    try {
        SolidModel::parse("X\nsegundo objeto\nXX\n");
        QFAIL("the second object was dropped");
    } catch (const ModelError& error) {
        QCOMPARE(error.line(), 2);
    }
}

// Zero stands for unknown in both numbers: without a column the line is named alone, and without
// either the message stands bare.
void TestSolidModel::describeLeavesOutWhatIsNotKnown() {
    QCOMPARE(ModelError(3, 2, "m").describe(), QStringLiteral("línea 3, columna 2: m"));
    QCOMPARE(ModelError(3, 0, "m").describe(), QStringLiteral("línea 3: m"));
    QCOMPARE(ModelError(0, 0, "m").describe(), QStringLiteral("m"));
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSolidModel)
#include "tst_solidmodel.moc"
