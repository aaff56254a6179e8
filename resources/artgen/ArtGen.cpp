// Draws the program's built-in pictures: the numbered sheet, the two object pictures, the icon
// of the pupil dialog, the button glyphs and the window icon. Run at build time; writes them,
// ready to draw, to a folder, and the desktop icon as a hicolor theme tree (SVG and PNG sizes) to
// another.
#include "ArtPixels.h"
#include "IsoPainter.h"
#include "ProgramIcon.h"

#include "model/BoardModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

// fromRgb ignores any alpha bits in the number, so this fill is fully opaque. The sheet and both
// object pictures stand on it.
const QColor kBoard = QColor::fromRgb(static_cast<QRgb>(BoardModel::ColorTablero));

// A new QImage holds whatever was in memory, so the fill must come before any drawing. RGB32 has
// no alpha channel, which is how save later tells these pictures from the transparent ones.
QImage canvas(int w, int h, const QColor& fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Premultiplied alpha suits QPainter's blending; save converts it to plain alpha before writing.
// The fill clears the memory, which a new QImage leaves undefined.
QImage transparentCanvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Lays the numbered squares in one row: square i starts at x = (i - 1) * ViewSize, so number 1
// touches the left edge.
QImage sheet() {
    QImage image = canvas(BoardModel::SheetWidth, BoardModel::SheetHeight, kBoard);
    QPainter p(&image);
    QFont font(QStringLiteral("Comic Neue"));
    font.setPixelSize(66);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    constexpr int size = BoardModel::ViewSize;
    for (int i = 1; i <= BoardModel::ViewCount; ++i) {
        const QRect square((i - 1) * size, 0, size, size);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QColor(255, 255, 0));
        // Lowering only the top edge by 4 shortens the box and so moves the centred number down by
        // 2 pixels.
        p.drawText(square.adjusted(0, 4, 0, 0), Qt::AlignCenter, QString::number(i));
        // The frame needs smoothing off: an antialiased line one pixel wide at whole coordinates
        // would spread over two rows or columns and look blurred.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::white);
        p.drawLine(square.topLeft(), square.topRight());
        p.drawLine(square.topLeft(), square.bottomLeft());
        // Light above and at the left, grey below and at the right give a raised look. The grey
        // lines come last and so own the corners they share with the white ones. QRect's right and
        // bottom are its last pixels, so no line enters the next square.
        p.setPen(QColor(128, 128, 128));
        p.drawLine(square.topRight(), square.bottomRight());
        p.drawLine(square.bottomLeft(), square.bottomRight());
    }
    return image;
}

QImage figura1() {
    QImage image = canvas(135, 100, kBoard);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    IsoPainter iso(p, QPointF(67, 50), 15);
    const QColor green(60, 170, 70), orange(240, 140, 40), yellow(250, 220, 60),
        purple(140, 80, 170), brown(140, 90, 50);
    // A stepped block: a low front step, a higher middle step and the tall back part.
    iso.box(0, 0, 0, 3, 1, 3, green, purple, brown);
    // The boxes go from the back (y = 0) to the front (y = 2), because each one simply paints over
    // what is behind it. With 15 pixels a unit the block runs from 5 to 95 down the 100-pixel
    // picture: 50 - 3 * 15 at the top and 50 + 3 * 15 at the bottom.
    iso.box(0, 1, 0, 3, 1, 2, yellow, orange, brown);
    iso.box(0, 2, 0, 3, 1, 1, green, purple, brown);
    return image;
}

// Makes a 32-pixel tile that the brush repeats over a face. The sine gives a stripe about every 8
// pixels across, and the inner sine shifts the stripes sideways by up to 3 pixels so that they
// wave.
QBrush woodGrain() {
    QImage texture(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double ring = std::sin((x + 3.0 * std::sin(y / 5.0)) * 0.8);
            // The shade stays between -25 and 25, so red keeps within 145 to 195 and green within
            // 98 to 122, inside the valid range.
            const int shade = static_cast<int>(25 * ring);
            texture.setPixelColor(x, y, QColor(170 + shade, 110 + shade / 2, 50));
        }
    }
    return QBrush(texture);
}

// Makes a speckled tile of 24 pixels. The generator is seeded with base, so one shade gets the
// same grain on every run with the same standard library.
QBrush stone(int base) {
    QImage texture(24, 24, QImage::Format_RGB32);
    std::mt19937 engine(static_cast<unsigned>(base));
    std::uniform_int_distribution<int> grain(-28, 28);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // The lowest channel is base - 28 - 14 and the highest base + 28, so base must lie
            // between 42 and 227 for every colour to be valid. Taking more from blue than from
            // green warms the grey.
            const int g = base + grain(engine);
            texture.setPixelColor(x, y, QColor(g, g - 6, g - 14));
        }
    }
    return QBrush(texture);
}

QImage figura2() {
    QImage image = canvas(198, 100, kBoard);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    IsoPainter iso(p, QPointF(87, 40), 14);
    const QColor green(70, 160, 60), darkGreen(40, 120, 40), lightGreen(120, 200, 100);
    // The order matters, as later faces cover earlier ones. The slab ends at z = 1, where the
    // block and the wedge start; both rise 1.5 to z = 2.5, where the lid begins.
    iso.box(0, 0, 0, 5, 3, 1, stone(180), stone(140), stone(110));
    iso.box(0, 0, 1, 2, 3, 1.5, lightGreen, green, darkGreen);
    // The wedge starts at x = 2, where the block ends, and so covers the lower half of the block's
    // right face, leaving the triangle above the slope in sight.
    iso.wedge(2, 0, 1, 3, 3, 1.5, woodGrain(), stone(120));
    iso.box(0, 0, 2.5, 2, 3, 0.35, lightGreen, darkGreen, darkGreen);
    return image;
}

QImage programIcon() {
    QImage image = transparentCanvas(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // With a pen one pixel wide, edges at half coordinates run through pixel centres and stay
    // sharp under antialiasing. The other glyphs place their upright frames in the same way.
    p.drawRect(QRectF(8.5, 2.5, 47, 59));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(8, 3, 48, 14), Qt::AlignCenter, QStringLiteral("ABC"));
    p.setPen(QColor(120, 120, 120));
    // Four lines, at y = 20, 24, 28 and 32, between the heading above and the three shapes that
    // start at y = 40.
    for (int y = 20; y <= 32; y += 4)
        p.drawLine(13, y, 51, y);
    p.setPen(QPen(Qt::red, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(12, 40, 12, 12));
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawRect(QRectF(27, 40, 11, 12));
    p.setPen(QPen(QColor(0, 140, 0), 1.5));
    p.drawPolygon(QPolygonF({QPointF(41, 52), QPointF(52, 52), QPointF(46.5, 40)}));
    return image;
}

// Strokes the shaft, then fills the head. The brush is off for the shaft because drawPath would
// otherwise fill the area between the curve and its chord; the pen is off for the head so that it
// keeps its exact size. The painter's pen and brush stay changed afterwards.
void arrow(QPainter& p, const QPainterPath& shaft, const QPolygonF& head, const QColor& color) {
    p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
}

QImage glyphOpen() {
    QImage image = transparentCanvas(19, 19);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(240, 200, 40));
    // The back of the folder goes first, then the lighter front over it, and the arrow over both.
    p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(6, 6), QPointF(7.5, 8), QPointF(13, 8),
                             QPointF(13, 17), QPointF(1, 17)}));
    p.setBrush(QColor(255, 230, 90));
    p.drawPolygon(QPolygonF({QPointF(3, 10), QPointF(16, 10), QPointF(13, 17), QPointF(1, 17)}));
    QPainterPath shaft;
    shaft.moveTo(8, 9);
    shaft.quadTo(9, 3, 14, 3);
    // The shaft ends at x = 14 on the middle of the head's base, so the two join without a gap;
    // the tip at 18.5 just fits the 19-pixel width.
    arrow(p, shaft, QPolygonF({QPointF(14, 0), QPointF(18.5, 3), QPointF(14, 6)}),
          QColor(0, 150, 0));
    return image;
}

QImage glyphCorrect() {
    QImage image = transparentCanvas(17, 17);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 0.5, 11, 15));
    p.setPen(QColor(150, 150, 150));
    // Three lines, at y = 4, 7 and 10; the next step, 13, is past the limit.
    for (int y = 4; y <= 12; y += 3)
        p.drawLine(5, y, 11, y);
    p.setPen(QPen(Qt::red, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The tick comes last because it crosses the page and its lines and runs past the right edge,
    // from 13.5 to 16.
    p.drawPolyline(QPolygonF({QPointF(4, 9), QPointF(8, 14), QPointF(16, 2)}));
    return image;
}

QImage glyphUndo() {
    QImage image = transparentCanvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shaft;
    shaft.moveTo(6, 4.5);
    shaft.cubicTo(16, 3, 16, 14, 6, 13);
    // The shaft begins at x = 6, one pixel inside the head, whose base is at x = 7, so the seam is
    // hidden.
    arrow(p, shaft, QPolygonF({QPointF(7, 0.5), QPointF(1, 4.5), QPointF(7, 8.5)}),
          QColor(0, 150, 0));
    return image;
}

// Draws one face in a cell of 24 pixels that starts at left. The circle covers left + 2.5 to left
// + 21.5, which keeps neighbouring cells apart.
void face(QPainter& p, int left, const QColor& skin, const QColor& line) {
    p.setPen(QPen(line, 1.2));
    p.setBrush(skin);
    p.drawEllipse(QRectF(left + 2.5, 2.5, 19, 19));
    p.setBrush(line);
    p.drawEllipse(QRectF(left + 8, 8, 2.5, 3));
    p.drawEllipse(QRectF(left + 13.5, 8, 2.5, 3));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
    // degrees over 140 more to 340 is the lower part of the ellipse, a smile.
    p.drawArc(QRectF(left + 7, 9, 10, 8), 200 * 16, 140 * 16);
}

// One picture holds two cells of 24 pixels, the coloured face at the left and the grey one at the
// right; code that draws it has to pick a half.
QImage glyphDatos() {
    QImage image = transparentCanvas(48, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    face(p, 0, QColor(255, 220, 60), QColor(90, 60, 0));
    face(p, 24, QColor(215, 215, 215), QColor(128, 128, 128));
    return image;
}

QImage glyphSend() {
    QImage image = transparentCanvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(200, 150, 90));
    p.drawPolygon(
        QPolygonF({QPointF(0.5, 10), QPointF(15.5, 10), QPointF(14, 15.5), QPointF(2, 15.5)}));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 10, 7));
    // The flap joins both upper corners at x = 8.5, midway between 3.5 and 13.5. A polyline is not
    // filled, so the envelope keeps its outline.
    p.drawPolyline(QPolygonF({QPointF(3.5, 1.5), QPointF(8.5, 5.5), QPointF(13.5, 1.5)}));
    return image;
}

// Draws the mark twice: first a half-transparent black copy one pixel right and down as a shadow,
// then the coloured one over it. The other order would put the shadow on top.
void questionMark(QPainter& p, int left, const QColor& color) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(QRect(left + 1, 1, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
    p.setPen(color);
    p.drawText(QRect(left, 0, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
}

// As in glyphDatos, two equal cells share the picture, here 18 pixels wide: the coloured mark,
// then the grey one.
QImage glyphHelp() {
    QImage image = transparentCanvas(36, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    questionMark(p, 0, QColor(0, 200, 220));
    questionMark(p, 18, QColor(150, 150, 150));
    return image;
}

// Writes the header and then all rows in one block, both in the byte order of the machine that
// builds, so the program that reads them must share it. A write that takes fewer bytes than asked
// counts as a failure.
bool save(const QImage& picture, const QDir& dir, const char* name) {
    // The pixels that a PNG file of the picture would give back: 32 bits, alpha not premultiplied.
    const QImage image = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                           : QImage::Format_RGB32);
    // The header is read from the converted image, since the format stored must be that of the
    // bytes written. For the 19 by 19 glyph, bytesPerLine is 19 * 4 = 76, so 16 header bytes and
    // 1444 pixel bytes make 1460.
    const ArtPixelsHeader header{static_cast<std::uint32_t>(image.width()),
                                 static_cast<std::uint32_t>(image.height()),
                                 static_cast<std::uint32_t>(image.format()),
                                 static_cast<std::uint32_t>(image.bytesPerLine())};
    QFile file(dir.filePath(QString::fromLatin1(name)));
    const auto headerBytes = static_cast<qint64>(sizeof header);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(reinterpret_cast<const char*>(&header), headerBytes) == headerBytes &&
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
            image.sizeInBytes())
        return true;
    std::fprintf(stderr, "revadiz-artgen: cannot write %s\n", name);
    return false;
}

// Each size is drawn afresh from the shapes rather than scaled from another bitmap, so small icons
// keep smooth edges.
QImage iconImage(const ProgramIcon& icon, int size) {
    QImage image = transparentCanvas(size, size);
    QPainter p(&image);
    icon.paint(p, size);
    return image;
}

// Makes the folder of path, then lets write fill the file; says which file failed.
template <typename Write> bool writeInto(const QString& path, Write write) {
    // mkpath makes every missing parent and also succeeds when the folder is already there, so a
    // second run works. If it fails, write is not called.
    if (QDir().mkpath(QFileInfo(path).path()) && write(path))
        return true;
    std::fprintf(stderr, "revadiz-artgen: cannot write %s\n", qPrintable(path));
    return false;
}

// The desktop icon as hicolor/scalable/apps/NAME.svg and hicolor/SIZE/apps/NAME.png.
bool saveThemeIcons(const ProgramIcon& icon, const QDir& dir, const QString& name,
                    const QList<int>& sizes) {
    const QByteArray svg = icon.svg();
    bool ok = writeInto(dir.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(name)),
                        [&svg](const QString& path) {
                            QFile file(path);
                            return file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size();
                        });
    for (const int size : sizes) {
        const QImage image = iconImage(icon, size);
        // Both %1 marks take the size: 48 gives hicolor/48x48/apps/NAME.png.
        const QString path = QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(name);
        // Once something has failed, the remaining sizes are not written and the result stays
        // false.
        ok = ok && writeInto(dir.filePath(path),
                             [&image](const QString& file) { return image.save(file, "PNG"); });
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text needs a QGuiApplication, so it must exist before sheet() runs. It also takes
    // Qt's own options, such as -platform, out of argc and argv, so the count below sees only the
    // tool's arguments.
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: revadiz-artgen OUTPUT_FOLDER ICON_FOLDER ICON_NAME [ICON_SIZE...]\n");
        return 2;
    }
    QList<int> iconSizes;
    // Text that is not a number becomes 0, which makes an empty image that cannot be saved, and
    // the run then ends with 1.
    for (int i = 4; i < argc; ++i)
        iconSizes.append(QByteArray(argv[i]).toInt());
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const ProgramIcon icon;
    // The chain stops at the first failure, which has already been reported with its name, and no
    // later picture is drawn. save makes no folder, so the first output folder must exist; the
    // icon tree is made as needed.
    const bool ok = save(sheet(), dir, "sheet.pixels") && save(figura1(), dir, "figura1.pixels") &&
                    save(figura2(), dir, "figura2.pixels") &&
                    save(programIcon(), dir, "programicon.pixels") &&
                    save(glyphOpen(), dir, "glyph_open.pixels") &&
                    save(glyphCorrect(), dir, "glyph_correct.pixels") &&
                    save(glyphUndo(), dir, "glyph_undo.pixels") &&
                    save(glyphDatos(), dir, "glyph_datos.pixels") &&
                    save(glyphSend(), dir, "glyph_send.pixels") &&
                    save(glyphHelp(), dir, "glyph_help.pixels") &&
                    save(iconImage(icon, 64), dir, "windowicon.pixels") &&
                    saveThemeIcons(icon, QDir(QString::fromLocal8Bit(argv[2])),
                                   QString::fromLocal8Bit(argv[3]), iconSizes);
    return ok ? 0 : 1;
}
