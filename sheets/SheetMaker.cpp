#include "SheetMaker.h"

#include "Mesh.h"
#include "Projector.h"
#include "SolidModel.h"

#include "platform/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <stdexcept>

namespace {

const QColor kBoard = QColor::fromRgb(static_cast<QRgb>(BoardModel::ColorTablero));
const QColor kFrame(170, 170, 160);
constexpr int kPictureWidth = 200;
constexpr int kPictureHeight = 97;
constexpr int kSupersample = 3;

Projector::Basis basisFor(SheetMaker::View view) {
    using V = SheetMaker::View;
    switch (view) {
    case V::Front:
        return {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    case V::Rear:
        return {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    case V::Top:
        return {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    case V::Bottom:
        return {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    case V::Left:
        return {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}};
    case V::Right:
        break;
    }
    return {{0, 1, 0}, {0, 0, 1}, {-1, 0, 0}};
}

Projector::Basis isometricBasis() {
    // Seen from the front, the right and above.
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
    return {{1 / r2, 1 / r2, 0}, {-1 / r6, 1 / r6, 2 / r6}, {-1 / r3, 1 / r3, -1 / r3}};
}

// Where the model's bounding box falls in a projection with origin (0, 0).
QRectF projectedBounds(const SolidModel& model, const Projector::Basis& basis, double scale) {
    double left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 c{double((i & 1) ? model.sizeX() : 0), double((i & 2) ? model.sizeY() : 0),
                     double((i & 4) ? model.sizeZ() : 0)};
        const double x = (c.x * basis.right.x + c.y * basis.right.y + c.z * basis.right.z) * scale;
        const double y = -(c.x * basis.up.x + c.y * basis.up.y + c.z * basis.up.z) * scale;
        left = i == 0 ? x : std::min(left, x);
        right = i == 0 ? x : std::max(right, x);
        top = i == 0 ? y : std::min(top, y);
        bottom = i == 0 ? y : std::max(bottom, y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QColor faceColor(const std::array<int, 3>& n) {
    const double len2 = double(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const double wx = n[0] * n[0] / len2, wy = n[1] * n[1] / len2, wz = n[2] * n[2] / len2;
    const QColor side(120, 185, 110), front(105, 160, 215), top(240, 210, 120);
    return QColor::fromRgbF(float(wx * side.redF() + wy * front.redF() + wz * top.redF()),
                            float(wx * side.greenF() + wy * front.greenF() + wz * top.greenF()),
                            float(wx * side.blueF() + wy * front.blueF() + wz * top.blueF()));
}

// The projection-system symbol: a cone frustum's side view and its end view (two circles).
void drawSymbol(QPainter& p, QPointF centre, bool firstAngle) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Drawing::Ink, 1.3));
    p.setBrush(Qt::NoBrush);
    const double small = 5, large = 10, length = 20, gap = 7;
    const double trapezoidLeft = firstAngle ? centre.x() - (length + gap + 2 * large) / 2
                                            : centre.x() + (length + gap + 2 * large) / 2 - length;
    const double circlesCentre =
        firstAngle ? trapezoidLeft + length + gap + large : trapezoidLeft - gap - large;
    const double y = centre.y();
    p.drawPolygon(
        QPolygonF({QPointF(trapezoidLeft, y - small), QPointF(trapezoidLeft + length, y - large),
                   QPointF(trapezoidLeft + length, y + large), QPointF(trapezoidLeft, y + small)}));
    p.drawEllipse(QPointF(circlesCentre, y), large, large);
    p.drawEllipse(QPointF(circlesCentre, y), small, small);
    p.setPen(QPen(Drawing::Ink, 0.6, Qt::DashDotLine));
    p.drawLine(QPointF(std::min(trapezoidLeft, circlesCentre - large) - 3, y),
               QPointF(std::max(trapezoidLeft + length, circlesCentre + large) + 3, y));
    p.drawLine(QPointF(circlesCentre, y - large - 3), QPointF(circlesCentre, y + large + 3));
    p.restore();
}

Drawing viewDrawing(const Mesh& mesh, const SolidModel& model, SheetMaker::View view, int scale) {
    const Projector::Basis basis = basisFor(view);
    const QRectF bounds = projectedBounds(model, basis, scale);
    // Whole pixels, so that the lines fall on the pixel grid.
    const QPointF origin(std::round(SheetMaker::ViewSize / 2.0 - bounds.center().x()),
                         std::round(SheetMaker::ViewSize / 2.0 - bounds.center().y()));
    const Projector projector(mesh, basis, scale, origin,
                              QSize(SheetMaker::ViewSize, SheetMaker::ViewSize), kSupersample);
    std::vector<Projector::Stretch> stretches;
    for (const Mesh::Edge& edge : mesh.featureEdges()) {
        const auto more = projector.stretchesOf(edge);
        stretches.insert(stretches.end(), more.begin(), more.end());
    }
    return Drawing(stretches);
}

QImage paintedView(const Drawing& drawing) {
    QImage image(SheetMaker::ViewSize, SheetMaker::ViewSize, QImage::Format_RGB32);
    image.fill(SheetMaker::Paper);
    {
        QPainter p(&image);
        p.setPen(kFrame);
        p.drawRect(0, 0, SheetMaker::ViewSize - 1, SheetMaker::ViewSize - 1);
    }
    drawing.paint(image);
    return image;
}

SafeFile::Content bmpFile(const QImage& image, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw std::runtime_error(
            QStringLiteral("no se puede codificar %1 como BMP").arg(path).toStdString());
    return {path, bytes};
}

} // namespace

const QColor SheetMaker::Paper(250, 247, 232);

const std::array<SheetMaker::View, 6> SheetMaker::FirstAngle{View::Bottom, View::Right, View::Front,
                                                             View::Left,   View::Rear,  View::Top};
const std::array<SheetMaker::View, 6> SheetMaker::ThirdAngle{View::Top,   View::Left, View::Front,
                                                             View::Right, View::Rear, View::Bottom};

int SheetMaker::scaleFor(const SolidModel& model) {
    const int largest = std::max({model.sizeX(), model.sizeY(), model.sizeZ()});
    return (ViewSize - 2 * Margin) / largest;
}

QImage SheetMaker::drawView(const SolidModel& model, View view, int scale) {
    return paintedView(drawingOf(model, view, scale));
}

Drawing SheetMaker::drawingOf(const SolidModel& model, View view, int scale) {
    return viewDrawing(Mesh::build(model), model, view, scale);
}

QImage SheetMaker::drawPicture(const SolidModel& model, bool firstAngle) {
    const Projector::Basis basis = isometricBasis();
    const QRectF area(4, 4, 132, kPictureHeight - 8);
    const QRectF unit = projectedBounds(model, basis, 1.0);
    const double scale = std::min(area.width() / unit.width(), area.height() / unit.height());
    const QRectF bounds = projectedBounds(model, basis, scale);
    const QPointF origin = area.center() - bounds.center();
    const Mesh mesh = Mesh::build(model);
    const Projector projector(mesh, basis, scale, origin, QSize(kPictureWidth, kPictureHeight),
                              kSupersample);

    QImage big(kPictureWidth * kSupersample, kPictureHeight * kSupersample, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < big.width(); ++x) {
            const int t =
                projector.triangleAt(QPointF((x + 0.5) / kSupersample, (y + 0.5) / kSupersample));
            big.setPixelColor(x, y,
                              t < 0 ? kBoard : faceColor(mesh.triangles()[std::size_t(t)].normal));
        }
    }
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSupersample, kSupersample);
    p.setPen(QPen(Drawing::Ink, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const Mesh::Edge& edge : mesh.featureEdges()) {
        for (const Projector::Stretch& s : projector.stretchesOf(edge)) {
            if (s.visible)
                p.drawLine(s.from, s.to);
        }
    }
    drawSymbol(p, QPointF(168, kPictureHeight / 2.0), firstAngle);
    p.end();
    return big
        .scaled(kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

SheetMaker::Sheet SheetMaker::make(const SolidModel& first, const SolidModel& second) {
    Sheet sheet;
    sheet.strip = QImage(BoardModel::SheetWidth, BoardModel::SheetHeight, QImage::Format_RGB32);
    std::vector<Drawing> drawings;
    QPainter p(&sheet.strip);
    for (int cross = 0; cross < 2; ++cross) {
        const SolidModel& model = cross == 0 ? first : second;
        const Mesh mesh = Mesh::build(model);
        const int scale = scaleFor(model);
        for (const View view : cross == 0 ? FirstAngle : ThirdAngle) {
            drawings.push_back(viewDrawing(mesh, model, view, scale));
            p.drawImage(int(drawings.size() - 1) * ViewSize, 0, paintedView(drawings.back()));
        }
    }
    p.end();
    for (std::size_t i = 0; i < drawings.size(); ++i)
        for (std::size_t j = i + 1; j < drawings.size(); ++j) {
            if (drawings[i].sameAs(drawings[j]))
                sheet.identicalViews.append({int(i) + 1, int(j) + 1});
        }
    sheet.pictureA = drawPicture(first, true);
    sheet.pictureB = drawPicture(second, false);
    return sheet;
}

void SheetMaker::write(const Sheet& sheet, const QString& folder, const QString& name) {
    const QDir dir(folder);
    errno = 0;
    if (!dir.exists() && !QDir().mkpath(folder)) {
        throw std::runtime_error(QStringLiteral("no se puede crear la carpeta %1: %2")
                                     .arg(folder, SafeFile::reason(errno))
                                     .toStdString());
    }
    SafeFile::writeAll({bmpFile(sheet.strip, dir.filePath(name + QStringLiteral(".bmp"))),
                        bmpFile(sheet.pictureA, dir.filePath(name + QStringLiteral("A.bmp"))),
                        bmpFile(sheet.pictureB, dir.filePath(name + QStringLiteral("B.bmp")))});
}
