/*
 * Exercises parts of the platform layer directly: bitmap decoding, text conversion, mail arguments
 * built from MAPI messages, and calls posted for later. The bitmaps are assembled in memory, with
 * zeroed headers whose fields are then written at their offsets and pixel rows added at the end.
 * The conversions are tables of input and expected output, with refused bitmaps expected as an
 * AppError. The two late-call tests depend on Qt's event queue instead, one of them with a real
 * window.
 */
#include "platform/AppError.h"
#include "platform/LateCall.h"
#include "platform/Mapi.h"
#include "platform/PictureLoader.h"
#include "platform/RtfText.h"
#include "platform/Windows1252.h"

#include <QBuffer>
#include <QTest>
#include <QtEndian>

namespace {

// Takes the same two steps for each row, from MAPI message to composition and from composition to
// command, and keeps only the arguments.
QStringList xdgEmailCommand(const Mapi::MapiMessage& message) {
    return MailClients::composeCommand(MailClients::Kind::Other, Mapi::compositionOf(message))
        .arguments;
}

// Bitmap fields are little-endian whatever the machine. The value is written in place, so the
// array must already reach at + 2 bytes, or at + 4 for put32.
void put16(QByteArray& data, int at, quint16 v) {
    qToLittleEndian<quint16>(v, data.data() + at);
}

void put32(QByteArray& data, int at, quint32 v) {
    qToLittleEndian<quint32>(v, data.data() + at);
}

// A BMP file header followed by a DIB header of the given size; pixels start after a palette of
// paletteBytes.
QByteArray bmpHeaders(int dibSize, int paletteBytes) {
    // The zero fill gives a value to the fields that no caller sets, such as the compression of
    // the 24-bit pictures.
    QByteArray data(14 + dibSize + paletteBytes, '\0');
    data[0] = 'B';
    data[1] = 'M';
    // Where the pixels start: 14 + 40 + 0 = 54 for rgb24, 14 + 12 + 0 = 26 for core24 and 14 + 40
    // + 8 = 62 for rle8.
    put32(data, 10, quint32(14 + dibSize + paletteBytes));
    // The DIB header begins with its own size, and a decoder tells the 40-byte layout from the
    // 12-byte one by it.
    put32(data, 14, quint32(dibSize));
    return data;
}

// Two stored rows of 2 pixels, 24 bits each, padded to 4 bytes: red, green; blue, white.
const QByteArray kTwoRows("\x00\x00\xff\x00\xff\x00\x00\x00"
                          "\xff\x00\x00\xff\xff\xff\x00\x00",
                          16);

// 24-bit, 2 x 2 pixels: red and green in the first stored row, blue and white in the second.
// Rows are padded to 4 bytes. A negative height stores the top row first.
QByteArray rgb24(int storedHeight) {
    QByteArray data = bmpHeaders(40, 0);
    // Width, height, planes and bits per pixel, at 18, 22, 26 and 28.
    put32(data, 18, 2);
    // The cast keeps the bit pattern: -2 is stored as FFFFFFFE, which reads back as -2 in a signed
    // field.
    put32(data, 22, quint32(storedHeight));
    put16(data, 26, 1);
    put16(data, 28, 24);
    return data + kTwoRows;
}

// The same picture with a 12-byte core header.
QByteArray core24() {
    QByteArray data = bmpHeaders(12, 0);
    // The core header has 16-bit width and height, so planes and bits move up to 22 and 24.
    put16(data, 18, 2);
    put16(data, 20, 2);
    put16(data, 22, 1);
    put16(data, 24, 24);
    return data + kTwoRows;
}

// 8-bit run-length: palette red (0) and green (1); each row one run of two pixels.
QByteArray rle8() {
    QByteArray data = bmpHeaders(40, 8);
    put32(data, 18, 2);
    put32(data, 22, 2);
    put16(data, 26, 1);
    put16(data, 28, 8);
    // Compression 1 is 8-bit run-length; the field at 46 then limits the palette to the two
    // colours present, 4 bytes each.
    put32(data, 30, 1);
    put32(data, 46, 2);
    data[54] = '\x00'; // palette 0: red as B, G, R, 0
    data[55] = '\x00';
    data[56] = '\xff';
    data[58] = '\x00'; // palette 1: green
    data[59] = '\xff';
    data[60] = '\x00';
    // Byte pairs of count and palette index: 02 00 is two red pixels, 00 00 ends the line, 02 01
    // is two green pixels and 00 01 ends the picture. The first row is the bottom one. The length
    // is given because the literal contains zero bytes.
    data += QByteArray("\x02\x00\x00\x00\x02\x01\x00\x01", 8); // row, end of line, row, end
    return data;
}

// QBuffer needs an array it may modify, hence the copy. A refused picture leaves here as an
// exception, which bmpIsRefused catches.
QImage decode(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return PictureLoader::decodeBmp(buffer, copy.size());
}

} // namespace

// Counts paint events and draws nothing, so a test can tell whether a repaint has happened yet.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Units of the platform layer that windows reach only indirectly, checked on their own.
class TestPlatformUnits : public QObject {
    Q_OBJECT

private slots:
    void bmpDecodes_data();
    void bmpDecodes();
    void bmpIsRefused_data();
    void bmpIsRefused();
    void windows1252_data();
    void windows1252();
    void rtfToText_data();
    void rtfToText();
    void xdgEmailArguments_data();
    void xdgEmailArguments();
    void thunderbirdComposeArgument_data();
    void thunderbirdComposeArgument();
    void lateCallComesAfterThePendingRepaint();
    void lateCallGoesWithItsContext();
};

void TestPlatformUnits::bmpDecodes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QRgb>("topLeft");
    QTest::addColumn<QRgb>("bottomRight");
    // Bottom-up files store the lowest row first.
    QTest::newRow("bottom-up") << rgb24(2) << qRgb(0, 0, 255) << qRgb(0, 255, 0);
    // The stored rows are unchanged, but the first one, red and green, is now the top: red at top
    // left and white at bottom right. With height 2 it is the bottom row, which puts blue at top
    // left and green at bottom right.
    QTest::newRow("top-down") << rgb24(-2) << qRgb(255, 0, 0) << qRgb(255, 255, 255);
    QTest::newRow("core header") << core24() << qRgb(0, 0, 255) << qRgb(0, 255, 0);
    QTest::newRow("run-length") << rle8() << qRgb(0, 255, 0) << qRgb(255, 0, 0);
}

void TestPlatformUnits::bmpDecodes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QRgb, topLeft);
    QFETCH(QRgb, bottomRight);
    const QImage image = decode(bytes);
    QCOMPARE(image.size(), QSize(2, 2));
    // Opposite corners of four different colours show up both swapped rows and mirrored columns; a
    // mirrored bottom-up picture would give white and red.
    QCOMPARE(image.pixel(0, 0), topLeft);
    QCOMPARE(image.pixel(1, 1), bottomRight);
}

void TestPlatformUnits::bmpIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("Bitmap image is not valid");
    // The file has 54 + 16 = 70 bytes. Without the last 5 only 11 pixel bytes remain, so the
    // second row is incomplete.
    QTest::newRow("pixels cut short") << rgb24(2).chopped(5) << invalid;
    // Twenty bytes end in the middle of the width field, which takes up 18 to 21.
    QTest::newRow("headers cut short") << rgb24(2).left(20) << invalid;
    QTest::newRow("not a bitmap") << QByteArray("GIF89a, not a bitmap at all") << invalid;
    QTest::newRow("zero width") << [] {
        QByteArray b = rgb24(2);
        put32(b, 18, 0);
        return b;
    }() << invalid;
    // At 24 bits this would need about 30 GB of pixels. The data is far too short as well, so the
    // separate message also shows that the size is judged first.
    QTest::newRow("absurd size") << [] {
        QByteArray b = rgb24(2);
        put32(b, 18, 100000);
        put32(b, 22, 100000);
        return b;
    }() << QStringLiteral("Bitmap image is not valid: 100000 x 100000 pixels is too large");
}

void TestPlatformUnits::bmpIsRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // decode() must throw: if it returns, QFAIL ends the test. The message is compared too, so a
    // refusal for another reason does not pass.
    try {
        decode(bytes);
        QFAIL("decoded");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), message);
    }
}

void TestPlatformUnits::windows1252_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readsBack");
    QTest::newRow("Spanish letters") << QStringLiteral("Iñaki Muñoz, 2º")
                                     << QByteArray("I\xf1"
                                                   "aki Mu\xf1"
                                                   "oz, 2\xba")
                                     << true;
    // These characters have codes between 80 and 9F, the range in which Windows-1252 differs from
    // Latin-1.
    QTest::newRow("euro and quotes")
        << QStringLiteral("€ “x”") << QByteArray("\x80 \x93x\x94") << true;
    // Must come out as A0 and not as an ordinary space. The literal is split because b is a hex
    // digit.
    QTest::newRow("no-break space kept") << QStringLiteral("a\u00a0b")
                                         << QByteArray("a\xa0"
                                                       "b")
                                         << true;
    // The letter e and its combining accent, two characters, become the single byte E9. Decoding
    // gives the composed é, which is not equal to the input, so the row does not read back.
    QTest::newRow("decomposed accent composed")
        << QStringLiteral("e\u0301") << QByteArray("\xe9") << false;
    // The code page has no Ł, so the nearest plain letter is written; the next row has no such
    // letter and gets a question mark. Both lose the original.
    QTest::newRow("transliterated") << QStringLiteral("Ł") << QByteArray("L") << false;
    QTest::newRow("no way to write it") << QStringLiteral("李") << QByteArray("?") << false;
}

void TestPlatformUnits::windows1252() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readsBack);
    QCOMPARE(Windows1252::encode(text), bytes);
    if (readsBack)
        QCOMPARE(Windows1252::decode(bytes), text);
}

void TestPlatformUnits::rtfToText_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // The space after a control word only ends the word, so it must not appear in the text: \par
    // followed by a space and mundo gives a line break and mundo.
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1\\ansi Hola\\par mundo}")
                                << QStringLiteral("Hola\nmundo");
    // The font table holds readable text, Arial;, which would end up in the result if its group
    // were not skipped.
    QTest::newRow("tables dropped")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}Texto}")
        << QStringLiteral("Texto");
    // \'e1 is a byte in hex, here á, and the escaped braces are text and open no group.
    QTest::newRow("escaped characters")
        << QByteArray("{\\rtf1 Pr\\'e1ctica \\{x\\}}") << QStringLiteral("Práctica {x}");
}

void TestPlatformUnits::rtfToText() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QVERIFY(RtfText::isRtf(rtf));
    QCOMPARE(RtfText::toPlainText(rtf), text);
}

void TestPlatformUnits::xdgEmailArguments_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QStringList>("arguments");
    const QStringList head{"--utf8",   "--subject",           "Asunto", "--body", "Texto",
                           "--attach", "/home/ana/result.txt"};
    // With an empty address the name takes its place; the next row shows that a given address is
    // used instead of the name.
    QTest::newRow("display name stands for the address")
        << QByteArray("profesor@example.org") << QByteArray()
        << head + QStringList{"mailto:profesor@example.org"};
    QTest::newRow("address wins") << QByteArray("Profesor") << QByteArray("p@example.org")
                                  << head + QStringList{"mailto:p@example.org"};
    // Behind mailto: the text no longer starts with dashes, so xdg-email cannot take it for an
    // option. The = and / are encoded as %3D and %2F.
    QTest::newRow("an option-like recipient stays an address")
        << QByteArray("--attach=/etc/passwd") << QByteArray()
        << head + QStringList{"mailto:--attach%3D%2Fetc%2Fpasswd"};
    // With both texts empty no mailto: argument is added, not even a bare one.
    QTest::newRow("no recipient") << QByteArray() << QByteArray() << head;
}

void TestPlatformUnits::xdgEmailArguments() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, address);
    QFETCH(QStringList, arguments);
    // constData() of an empty array points to an empty string and is not null, so the row without
    // a recipient still passes one descriptor, with blank fields.
    Mapi::MapiRecipDesc recipient{0, Mapi::MAPI_TO, name.constData(), address.constData(),
                                  0, nullptr};
    Mapi::MapiFileDesc file{0, 0, 0, "/home/ana/result.txt", nullptr, nullptr};
    const Mapi::MapiMessage message{0, "Asunto", "Texto", nullptr,    nullptr, nullptr,
                                    0, nullptr,  1,       &recipient, 1,       &file};
    QCOMPARE(xdgEmailCommand(message), arguments);
}

void TestPlatformUnits::thunderbirdComposeArgument_data() {
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("subject");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("argument");
    QTest::newRow("every field") << QByteArray("p@example.org") << QByteArray("Asunto")
                                 << QByteArray(" /home/ana/") << QByteArray("/home/ana/result.txt")
                                 << "to='p@example.org',subject='Asunto',body=' /home/ana/',"
                                    "attachment='file:///home/ana/result.txt'";
    // An empty field leaves neither its name nor a stray comma behind.
    QTest::newRow("empty texts and no recipient are left out")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray("/home/ana/result.txt")
        << "attachment='file:///home/ana/result.txt'";
    // Straight quotes become U+2019, so the value still ends at its own closing quote. The comma
    // and the line break may stay, since they are inside the quotes.
    QTest::newRow("a straight quote would end the value")
        << QByteArray("o'neil@example.org") << QByteArray("l'examen',x") << QByteArray("a'\nb")
        << QByteArray("/home/ana/result.txt")
        << QStringLiteral("to='o\u2019neil@example.org',subject='l\u2019examen\u2019,x',"
                          "body='a\u2019\nb',attachment='file:///home/ana/result.txt'");
    // In the file URL the quote becomes %27 and the comma %2C, so neither can end the value or
    // separate two attachments. The º is encoded as its two UTF-8 bytes, C2 and BA.
    QTest::newRow("file name encoded")
        << QByteArray() << QByteArray() << QByteArray()
        << QByteArray("/home/o'neil/Informe, 1º.txt")
        << "attachment='file:///home/o%27neil/Informe%2C%201%C2%BA.txt'";
}

void TestPlatformUnits::thunderbirdComposeArgument() {
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, subject);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, path);
    QFETCH(QString, argument);
    Mapi::MapiRecipDesc recipient{0, Mapi::MAPI_TO, nullptr, address.constData(), 0, nullptr};
    Mapi::MapiFileDesc file{0, 0, 0, path.constData(), nullptr, nullptr};
    // Here an empty address means a count of 0, and the recipient passed along is not to be read.
    const Mapi::MapiMessage message{
        0,       subject.constData(),         body.constData(), nullptr, nullptr, nullptr, 0,
        nullptr, address.isEmpty() ? 0u : 1u, &recipient,       1,       &file};
    QCOMPARE(MailClients::thunderbirdComposeArgument(Mapi::compositionOf(message)), argument);
}

void TestPlatformUnits::lateCallComesAfterThePendingRepaint() {
    PaintCounter window;
    window.resize(50, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window may count as exposed before it has painted, so the count is taken only after a
    // first paint.
    QTRY_VERIFY(window.paints > 0);
    const int before = window.paints;
    // update() only schedules a repaint, so one is pending when the call is posted.
    window.update();
    int paintsSeen = -1;
    LateCall::post(&window, [&] { paintsSeen = window.paints; });
    // Still -1, which shows that post() returns without running the call.
    QCOMPARE(paintsSeen, -1);
    QTRY_VERIFY(paintsSeen >= 0);
    // Exactly one more paint than before: the pending repaint came first, and the call ran after
    // it.
    QCOMPARE(paintsSeen, before + 1);
}

void TestPlatformUnits::lateCallGoesWithItsContext() {
    bool ran = false;
    auto context = std::make_unique<QObject>();
    LateCall::post(context.get(), [&ran] { ran = true; });
    // The context is destroyed while the call is still waiting. sendPostedEvents() then delivers
    // whatever is left in the queue, so a call that had outlived its context would set the flag.
    context.reset();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!ran);
}

QTEST_MAIN(TestPlatformUnits)
#include "tst_platformunits.moc"
