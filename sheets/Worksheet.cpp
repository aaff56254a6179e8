#include "sheets/Worksheet.h"

#include "platform/SafeFile.h"
#include "sheets/Mesh.h"
#include "sheets/Picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kTop = 100; // the page's top margin
constexpr int kTitleHeight = 65;
constexpr int kLineTop = 170; // the pupil's name, group and date, or the answers' heading
constexpr int kLineHeight = 50;
constexpr int kInstructionTop = 228;
constexpr int kInstructionHeight = 40;
constexpr int kSide = BoardModel::ViewSize * Worksheet::Scale; // a square's side
constexpr int kPitch = kSide + 10; // squares 1 mm apart, each frame clear of the next square
constexpr int kColumns = 4;        // of a cross: four squares wide
constexpr int kCrossWidth = kColumns * kPitch - (kPitch - kSide);
constexpr int kCrossLeft = (Worksheet::PageSize.width() - kCrossWidth) / 2;
// Each cross's top, its name just above it; the second well apart from the first.
constexpr std::array<int, 2> kCrossTop{335, 1630};
constexpr int kNameHeight = 45;
constexpr int kSquareFrame = 3; // a square's frame, outside the square
constexpr int kGap = 20;        // between a label and its line
// The grid: light enough to draw over, thin enough not to hide a line.
const QColor kGrid(196, 210, 226);
constexpr int kGridPen = 2;
// Viewers smooth images they enlarge; enlarged beforehand, pixel by pixel, lines stay sharp.
constexpr int kSharpness = 8;

const char* const kFontFamily = "Liberation Sans";

int crossOf(int panel) {
    return panel <= BoardModel::ViewCount / 2 ? 0 : 1;
}

// A panel's column and row in its cross, as the board lays the cross out.
QPoint cellInCross(int panel) {
    const int first = crossOf(panel) * 6 + 1;
    int left = BoardModel::posPaneles(first).x, top = BoardModel::posPaneles(first).y;
    for (int k = first; k < first + 6; ++k) {
        left = std::min(left, BoardModel::posPaneles(k).x);
        top = std::min(top, BoardModel::posPaneles(k).y);
    }
    const BoardPoint at = BoardModel::posPaneles(panel);
    return {(at.x - left + BoardModel::Pitch / 2) / BoardModel::Pitch,
            (at.y - top + BoardModel::Pitch / 2) / BoardModel::Pitch};
}

// The two cells right of a cross's top or bottom square, where the board's cross leaves room.
QRect besideCross(bool first, int row) {
    return {kCrossLeft + 2 * kPitch, kCrossTop[first ? 0 : 1] + row * kPitch,
            kCrossWidth - 2 * kPitch, kSide};
}

QFont font(int height, bool bold) {
    QFont f(QString::fromLatin1(kFontFamily));
    f.setPixelSize(height);
    f.setBold(bold);
    return f;
}

QImage sharp(const QImage& image) {
    return image.scaled(image.size() * kSharpness, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QRect contentColumn(int top, int height) {
    return {kCrossLeft, top, kCrossWidth, height};
}

// "Nombre: ____" and the like: a label, then a line to write on up to the field's end.
void paintField(QPainter& painter, const QRect& field, const QString& label) {
    painter.drawText(field, Qt::AlignLeft | Qt::AlignBottom, label);
    const int start = field.left() + painter.fontMetrics().horizontalAdvance(label) + kGap;
    const int end = field.right() - 2 * kGap;
    painter.drawLine(start, field.bottom(), end, field.bottom());
}

QString sizeText(double value) {
    return QLocale(QLocale::Spanish).toString(value, 'g', 3);
}

} // namespace

std::array<Worksheet::Measures, 2> Worksheet::measuresOf(const Mesh& first, const Mesh& second) {
    return {measuresOf(first, true), measuresOf(second, false)};
}

Worksheet::Measures Worksheet::measuresOf(const Mesh& mesh, bool firstAngle) {
    Measures measures;
    measures.scale = SheetMaker::scaleFor(mesh);
    measures.size = mesh.size();
    const auto& views = firstAngle ? SheetMaker::FirstAngle : SheetMaker::ThirdAngle;
    for (std::size_t i = 0; i < views.size(); ++i)
        measures.origins[i] = SheetMaker::originFor(mesh, views[i], measures.scale);
    return measures;
}

Worksheet::Worksheet(const SheetMaker::Sheet& sheet, QString title,
                     std::optional<std::array<Measures, 2>> measures)
    : title_(std::move(title)), measures_(measures), pictureA_(sharp(sheet.pictureA)),
      pictureB_(sharp(sheet.pictureB)) {
    // Enlarged once, so that the PDF holds each picture once however many pages show it.
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const QRect view((k - 1) * BoardModel::ViewSize, 0, BoardModel::ViewSize,
                         BoardModel::ViewSize);
        views_[std::size_t(k - 1)] = sharp(sheet.strip.copy(view));
    }
}

QRect Worksheet::square(int panel) {
    const QPoint cell = cellInCross(panel);
    return {kCrossLeft + cell.x() * kPitch,
            kCrossTop[std::size_t(crossOf(panel))] + cell.y() * kPitch, kSide, kSide};
}

QRect Worksheet::picture(bool first) {
    // Clear of the frame of the square on its left; it may reach past the cross into the margin.
    const QSize size = QSize(Picture::Width, Picture::Height) * Scale;
    const QRect room = besideCross(first, 0);
    return {room.left() + 3 * kGap / 2, room.top() + (room.height() - size.height()) / 2,
            size.width(), size.height()};
}

QRect Worksheet::sizes(bool first) {
    return besideCross(first, 2).adjusted(4 * kGap, 2 * kGap, 0, 0);
}

QRect Worksheet::crossName(bool first) {
    return contentColumn(kCrossTop[first ? 0 : 1] - kNameHeight - kGap, kNameHeight);
}

void Worksheet::paint(QPainter& painter, Page page) const {
    painter.save();
    // Qt's PDF writer would store the pictures as JPEG, which blurs the lines.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.fillRect(QRect(QPoint(), PageSize), Qt::white);
    painter.setPen(QPen(Qt::black, kSquareFrame));
    paintHeading(painter, page);
    paintPictures(painter);
    paintCrosses(painter, page);
    painter.restore();
}

void Worksheet::paintHeading(QPainter& painter, Page page) const {
    const QRect title = contentColumn(kTop, kTitleHeight);
    painter.setFont(font(60, true));
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(title_, Qt::ElideRight, title.width()));
    const QRect line = contentColumn(kLineTop, kLineHeight);
    if (page == Page::Answers) {
        painter.setFont(font(55, true));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom,
                         QCoreApplication::translate("Worksheet", "Soluciones"));
        return;
    }
    // The name takes half the line, the group and the date a quarter each.
    painter.setFont(font(42, false));
    const int half = line.width() / 2, quarter = line.width() / 4;
    paintField(painter, QRect(line.left(), line.top(), half, line.height()),
               QCoreApplication::translate("Worksheet", "Nombre:"));
    paintField(painter, QRect(line.left() + half, line.top(), quarter, line.height()),
               QCoreApplication::translate("Worksheet", "Grupo:"));
    paintField(painter, QRect(line.left() + half + quarter, line.top(), quarter, line.height()),
               QCoreApplication::translate("Worksheet", "Fecha:"));
    painter.setFont(font(36, false));
    painter.drawText(
        contentColumn(kInstructionTop, kInstructionHeight), Qt::AlignLeft | Qt::AlignVCenter,
        measures_ ? QCoreApplication::translate(
                        "Worksheet", "Dibuja en cada cuadro la vista que le toca, a escala: cada "
                                     "cuadrito mide una unidad del objeto.")
                  : QCoreApplication::translate("Worksheet",
                                                "Dibuja en cada cuadro la vista que le toca."));
}

void Worksheet::paintPictures(QPainter& painter) const {
    painter.drawImage(picture(true), pictureA_);
    painter.drawImage(picture(false), pictureB_);
    if (!measures_)
        return;
    painter.setFont(font(38, false));
    for (const bool first : {true, false}) {
        const Vec3& size = (*measures_)[first ? 0 : 1].size;
        painter.drawText(
            sizes(first), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            QCoreApplication::translate(
                "Worksheet", "Medidas del dibujo %1, en unidades:\nancho %2, fondo %3, alto %4")
                .arg(first ? QStringLiteral("A") : QStringLiteral("B"), sizeText(size.x),
                     sizeText(size.y), sizeText(size.z)));
    }
}

// Lines one unit of the object apart, through the points where the view puts whole units.
void Worksheet::paintGrid(QPainter& painter, int panel) const {
    const Measures& m = (*measures_)[std::size_t(crossOf(panel))];
    if (m.scale <= 0)
        return;
    const QPointF origin = m.origins[std::size_t((panel - 1) % 6)];
    const QRect place = square(panel);
    painter.save();
    painter.setPen(QPen(kGrid, kGridPen));
    const auto first = [&](double at) { return at - std::floor(at / m.scale) * m.scale; };
    for (double x = first(origin.x()); x < BoardModel::ViewSize; x += m.scale)
        painter.drawLine(QPointF(place.left() + x * Scale, place.top()),
                         QPointF(place.left() + x * Scale, place.bottom()));
    for (double y = first(origin.y()); y < BoardModel::ViewSize; y += m.scale)
        painter.drawLine(QPointF(place.left(), place.top() + y * Scale),
                         QPointF(place.right(), place.top() + y * Scale));
    painter.restore();
}

void Worksheet::paintCrosses(QPainter& painter, Page page) const {
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        if (page == Page::Answers)
            painter.drawImage(square(k), views_[std::size_t(k - 1)]);
        else if (measures_)
            paintGrid(painter, k);
    }
    // The frames over every grid, as squares side by side share their sides.
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const double outside = kSquareFrame / 2.0;
        painter.drawRect(QRectF(square(k)).adjusted(-outside, -outside, outside, outside));
    }
    painter.setFont(font(42, true));
    painter.drawText(
        crossName(true), Qt::AlignLeft | Qt::AlignBottom,
        QCoreApplication::translate("Worksheet", "Dibujo A: sistema europeo (primer diedro)"));
    painter.drawText(
        crossName(false), Qt::AlignLeft | Qt::AlignBottom,
        QCoreApplication::translate("Worksheet", "Dibujo B: sistema americano (tercer diedro)"));
}

QByteArray Worksheet::pdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The layout keeps its own margins, so the painter starts at the paper's corner.
    writer.setPageMargins(QMarginsF());
    writer.setTitle(title_);
    writer.setCreator(QStringLiteral("Revadiz Ivuvode"));
    QPainter painter(&writer);
    const double perUnit = writer.resolution() / (25.4 * UnitsPerMm);
    painter.scale(perUnit, perUnit);
    paint(painter, Page::Pupil);
    writer.newPage();
    paint(painter, Page::Answers);
    painter.end();
    return bytes;
}

void Worksheet::write(const QString& path) const {
    SafeFile::write(path, pdf());
}
