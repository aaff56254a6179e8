#include "sheets/Worksheet.h"

#include "platform/SafeFile.h"
#include "sheets/Picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <utility>

namespace {

// Where the board shows picture A and picture B, in its pixels.
constexpr QPoint kBoardPictureA{208, 32};
constexpr QPoint kBoardPictureB{40, 464};
constexpr QSize kPictureSize{Picture::Width, Picture::Height};

constexpr int kTop = 150; // the page's top margin
constexpr int kTitleHeight = 90;
constexpr int kLineTop = 280; // the pupil's name, group and date, or the answers' heading
constexpr int kLineHeight = 70;
constexpr int kBoardTop = 420; // the crosses and pictures below
constexpr int kFrame = 3;      // a square's frame, outside the square
constexpr int kGap = 20;       // between a label and its line
// Viewers smooth images they enlarge; enlarged beforehand, pixel by pixel, lines stay sharp.
constexpr int kSharpness = 6;

const char* const kFontFamily = "Liberation Sans";

QRect boardRect(QPoint corner, QSize size) {
    return {corner, size};
}

QRect panelRect(int panel) {
    const BoardPoint corner = BoardModel::posPaneles(panel);
    return boardRect({corner.x, corner.y}, {BoardModel::ViewSize, BoardModel::ViewSize});
}

// The part of the board the page shows: both crosses and both pictures.
QRect boardBounds() {
    QRect bounds =
        boardRect(kBoardPictureA, kPictureSize).united(boardRect(kBoardPictureB, kPictureSize));
    for (int k = 1; k <= BoardModel::ViewCount; ++k)
        bounds = bounds.united(panelRect(k));
    return bounds;
}

QRect onPage(const QRect& board) {
    static const QRect bounds = boardBounds();
    const int left = (Worksheet::PageSize.width() - bounds.width() * Worksheet::Scale) / 2;
    return {left + (board.left() - bounds.left()) * Worksheet::Scale,
            kBoardTop + (board.top() - bounds.top()) * Worksheet::Scale,
            board.width() * Worksheet::Scale, board.height() * Worksheet::Scale};
}

// The width of the heading and of the board on the page.
QRect contentColumn(int top, int height) {
    const QRect board = onPage(boardBounds());
    return {board.left(), top, board.width(), height};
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

// "Nombre: ____" and the like: a label, then a line to write on up to the field's end.
void paintField(QPainter& painter, const QRect& field, const QString& label) {
    painter.drawText(field, Qt::AlignLeft | Qt::AlignBottom, label);
    const int start = field.left() + painter.fontMetrics().horizontalAdvance(label) + kGap;
    const int end = field.right() - 2 * kGap;
    painter.drawLine(start, field.bottom(), end, field.bottom());
}

// Each cross's name in a free corner beside it: the European one left of panel 1, above panel
// 2; the American one right of panel 12, below panel 11.
void paintCrossNames(QPainter& painter) {
    const BoardPoint p1 = BoardModel::posPaneles(1), p2 = BoardModel::posPaneles(2);
    const BoardPoint p11 = BoardModel::posPaneles(11), p12 = BoardModel::posPaneles(12);
    const int view = BoardModel::ViewSize;
    const QRect european = boardRect({p2.x, p1.y}, {view, view});
    const QRect american = boardRect({p12.x + BoardModel::Pitch, p12.y},
                                     {p11.x + view - p12.x - BoardModel::Pitch, view});
    painter.setFont(font(45, true));
    painter.drawText(onPage(european), Qt::AlignCenter | Qt::TextWordWrap,
                     QCoreApplication::translate("Worksheet", "Sistema europeo"));
    painter.drawText(onPage(american), Qt::AlignCenter | Qt::TextWordWrap,
                     QCoreApplication::translate("Worksheet", "Sistema americano"));
}

} // namespace

Worksheet::Worksheet(const SheetMaker::Sheet& sheet, QString title)
    : title_(std::move(title)), pictureA_(sharp(sheet.pictureA)), pictureB_(sharp(sheet.pictureB)) {
    // Enlarged once, so that the PDF holds each picture once however many pages show it.
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const QRect view((k - 1) * BoardModel::ViewSize, 0, BoardModel::ViewSize,
                         BoardModel::ViewSize);
        views_[std::size_t(k - 1)] = sharp(sheet.strip.copy(view));
    }
}

QRect Worksheet::square(int panel) {
    return onPage(panelRect(panel));
}

QRect Worksheet::picture(bool first) {
    return onPage(boardRect(first ? kBoardPictureA : kBoardPictureB, kPictureSize));
}

void Worksheet::paint(QPainter& painter, Page page) const {
    painter.save();
    // Qt's PDF writer would store the pictures as JPEG, which blurs the lines.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.fillRect(QRect(QPoint(), PageSize), Qt::white);
    painter.setPen(QPen(Qt::black, kFrame));
    paintHeading(painter, page);
    paintPictures(painter);
    paintCrosses(painter, page);
    painter.restore();
}

void Worksheet::paintHeading(QPainter& painter, Page page) const {
    const QRect title = contentColumn(kTop, kTitleHeight);
    painter.setFont(font(70, true));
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
    painter.setFont(font(45, false));
    const int half = line.width() / 2, quarter = line.width() / 4;
    paintField(painter, QRect(line.left(), line.top(), half, line.height()),
               QCoreApplication::translate("Worksheet", "Nombre:"));
    paintField(painter, QRect(line.left() + half, line.top(), quarter, line.height()),
               QCoreApplication::translate("Worksheet", "Grupo:"));
    paintField(painter, QRect(line.left() + half + quarter, line.top(), quarter, line.height()),
               QCoreApplication::translate("Worksheet", "Fecha:"));
}

void Worksheet::paintPictures(QPainter& painter) const {
    painter.drawImage(picture(true), pictureA_);
    painter.drawImage(picture(false), pictureB_);
}

void Worksheet::paintCrosses(QPainter& painter, Page page) const {
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        const QRect place = square(k);
        if (page == Page::Answers)
            painter.drawImage(place, views_[std::size_t(k - 1)]);
        const double outside = kFrame / 2.0;
        painter.drawRect(QRectF(place).adjusted(-outside, -outside, outside, outside));
    }
    paintCrossNames(painter);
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
