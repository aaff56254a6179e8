#include "Picture.h"

#include "Drawing.h"
#include "Mesh.h"
#include "PixelFont.h"

#include "model/BoardModel.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QColor kBoard = QColor::fromRgb(static_cast<QRgb>(BoardModel::ColorTablero));
constexpr int kSupersample = 3;
// The eye's height for one unit across and one unit forward. Above one, each of the four slopes
// faces the eye, from either front corner.
constexpr double kElevation = 1.8;
// Where the object and its arrow go; the symbol and the key share the column on the right.
const QRectF kArea(4, 4, 134, 89);
const QPointF kSymbolCentre(169, 22);
constexpr QPoint kKeyTopLeft(146, 49);
constexpr int kKeyPitch = 13;
// The arrow, in picture pixels: its length to the tip, its head, and where its letter stands
// beyond the tail.
constexpr double kArrowLength = 20;
constexpr double kHeadLength = 6;
constexpr double kHeadHalfWidth = 2.5;
constexpr double kLabelGap = 6;
const QPointF kLabelHalfSize(3.5, 4.5);

Vec3 normalized(const Vec3& v) {
    const double length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// side: 1 for the front right corner, -1 for the front left one.
Projector::Basis basisFrom(int side) {
    const Vec3 forward = normalized({-double(side), 1, -kElevation});
    const Vec3 right = normalized(cross(forward, {0, 0, 1})); // level: verticals stay upright
    return {right, cross(right, forward), forward};
}

// A point's place in a picture of scale 1 with its origin at (0, 0); y grows downwards.
QPointF unitProjection(const Vec3& p, const Projector::Basis& basis) {
    return {dot(p, basis.right), -dot(p, basis.up)};
}

struct Extent {
    double left = 0, right = 0, top = 0, bottom = 0;
    bool empty = true;
    void add(QPointF p) {
        left = empty ? p.x() : std::min(left, p.x());
        right = empty ? p.x() : std::max(right, p.x());
        top = empty ? p.y() : std::min(top, p.y());
        bottom = empty ? p.y() : std::max(bottom, p.y());
        empty = false;
    }
    QSizeF size() const { return {right - left, bottom - top}; }
    QPointF centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

QPointF labelCentre(const QLineF& arrow) {
    return arrow.p1() - (arrow.p2() - arrow.p1()) / arrow.length() * kLabelGap;
}

// The largest picture of the object and its arrow that fits the area, centred in it. The arrow
// keeps its length in pixels whatever the scale.
Picture::Layout fitted(const Mesh& mesh, const Projector::Basis& basis) {
    const Vec3& box = mesh.size();
    std::vector<QPointF> corners;
    for (int i = 0; i < 8; ++i) {
        corners.push_back(
            unitProjection({(i & 1) ? box.x : 0, (i & 2) ? box.y : 0, (i & 4) ? box.z : 0}, basis));
    }
    const QPointF tip = unitProjection(mesh.frontPoint(), basis);
    const QPointF forward = unitProjection({0, 1, 0}, basis);
    const QPointF tail = -forward / std::hypot(forward.x(), forward.y()) * kArrowLength;
    const QLineF arrow(tail, QPointF());
    const QPointF label = labelCentre(arrow);
    const std::array<QPointF, 5> marks{tail, label + kLabelHalfSize, label - kLabelHalfSize,
                                       label + QPointF(kLabelHalfSize.x(), -kLabelHalfSize.y()),
                                       label - QPointF(kLabelHalfSize.x(), -kLabelHalfSize.y())};
    const auto extentAt = [&](double scale) {
        Extent e;
        for (const QPointF& c : corners)
            e.add(c * scale);
        for (const QPointF& m : marks)
            e.add(tip * scale + m);
        return e;
    };
    // Grows with the scale beyond the arrow's own size, so the largest fit is found by halving.
    double low = 0, high = kArea.width() + kArea.height();
    for (int step = 0; step < 40; ++step) {
        const double mid = (low + high) / 2;
        const QSizeF size = extentAt(mid).size();
        (size.width() <= kArea.width() && size.height() <= kArea.height() ? low : high) = mid;
    }
    const QPointF origin = kArea.center() - extentAt(low).centre();
    return {basis, low, origin, arrow.translated(origin + tip * low)};
}

bool sloped(const Vec3& n) {
    const double across = 1e-6 * std::sqrt(dot(n, n));
    return std::abs(n.z) > across && std::hypot(n.x, n.y) > across;
}

// How many pixels of a picture the sloped faces fill, what is hidden behind others left out.
int slopePixels(const Mesh& mesh, const Picture::Layout& layout) {
    const Projector projector(mesh, layout.basis, layout.scale, layout.origin,
                              QSize(Picture::Width, Picture::Height), 1);
    int count = 0;
    for (int y = 0; y < Picture::Height; ++y) {
        for (int x = 0; x < Picture::Width; ++x) {
            const int t = projector.triangleAt(QPointF(x + 0.5, y + 0.5));
            count += t >= 0 && sloped(mesh.triangles()[std::size_t(t)].normal);
        }
    }
    return count;
}

// Front and rear faces blue, sides green, top and bottom yellow; a slope mixes its two.
QColor blendedColor(const Vec3& n) {
    const double len2 = dot(n, n);
    const double wx = n.x * n.x / len2, wy = n.y * n.y / len2, wz = n.z * n.z / len2;
    const QColor side(120, 185, 110), front(105, 160, 215), top(240, 210, 120);
    return QColor::fromRgbF(float(wx * side.redF() + wy * front.redF() + wz * top.redF()),
                            float(wx * side.greenF() + wy * front.greenF() + wz * top.greenF()),
                            float(wx * side.blueF() + wy * front.blueF() + wz * top.blueF()));
}

QImage shaded(const Mesh& mesh, const Projector& projector) {
    std::vector<QRgb> colours;
    for (const Mesh::Triangle& t : mesh.triangles())
        colours.push_back(blendedColor(t.normal).rgb());
    QImage big(Picture::Width * kSupersample, Picture::Height * kSupersample, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(big.scanLine(y));
        for (int x = 0; x < big.width(); ++x) {
            const int t =
                projector.triangleAt(QPointF((x + 0.5) / kSupersample, (y + 0.5) / kSupersample));
            line[x] = t < 0 ? kBoard.rgb() : colours[std::size_t(t)];
        }
    }
    return big;
}

void drawArrow(QPainter& p, const QLineF& arrow) {
    const QPointF along = (arrow.p2() - arrow.p1()) / arrow.length();
    const QPointF across(-along.y(), along.x());
    const QPointF base = arrow.p2() - along * kHeadLength;
    p.setPen(QPen(Picture::Arrow, 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(arrow.p1(), base);
    p.setPen(Qt::NoPen);
    p.setBrush(Picture::Arrow);
    p.drawPolygon(
        QPolygonF({arrow.p2(), base + across * kHeadHalfWidth, base - across * kHeadHalfWidth}));
}

// The projection-system symbol: a cone frustum's side view and its end view (two circles).
void drawSymbol(QPainter& p, QPointF centre, bool firstAngle) {
    p.save();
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

// The faces' colours named after the views that show them.
void drawKey(QImage& picture) {
    const std::array<std::pair<Vec3, QString>, 3> entries{{
        {{0, -1, 0}, QStringLiteral("alzado")},
        {{1, 0, 0}, QStringLiteral("perfil")},
        {{0, 0, 1}, QStringLiteral("planta")},
    }};
    QPainter p(&picture);
    p.setPen(Drawing::Ink);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QPoint at = kKeyTopLeft + QPoint(0, int(i) * kKeyPitch);
        p.setBrush(blendedColor(entries[i].first));
        p.drawRect(QRect(at, QSize(6, 6)));
        PixelFont::draw(picture, at + QPoint(11, -1), entries[i].second, Drawing::Ink);
    }
}

} // namespace

const QColor Picture::Arrow(200, 30, 40);

QColor Picture::faceColor(const Vec3& normal) {
    return blendedColor(normal);
}

Picture::Layout Picture::layoutFor(const Mesh& mesh) {
    const Layout right = fitted(mesh, basisFrom(1));
    const bool anySlope = std::any_of(mesh.triangles().begin(), mesh.triangles().end(),
                                      [](const Mesh::Triangle& t) { return sloped(t.normal); });
    if (!anySlope)
        return right;
    const Layout left = fitted(mesh, basisFrom(-1));
    return slopePixels(mesh, left) > slopePixels(mesh, right) ? left : right;
}

QImage Picture::draw(const Mesh& mesh, bool firstAngle, Workspace::Lane* lane) {
    const Layout layout = layoutFor(mesh);
    const Projector projector(mesh, layout.basis, layout.scale, layout.origin, QSize(Width, Height),
                              kSupersample, Projector::Keep::DepthAndTriangles, lane);
    QImage big = shaded(mesh, projector);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSupersample, kSupersample);
    p.setPen(QPen(Drawing::Ink, 1.0, Qt::SolidLine, Qt::RoundCap));
    std::vector<Projector::Stretch> stretches;
    for (const Mesh::Edge& edge : mesh.edgesSeenAlong(layout.basis.forward))
        projector.stretchesOf(edge, stretches);
    for (const Projector::Stretch& s : stretches) {
        if (s.visible)
            p.drawLine(s.from, s.to);
    }
    drawArrow(p, layout.arrow);
    drawSymbol(p, kSymbolCentre, firstAngle);
    p.end();
    QImage picture = big.scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QPointF label = labelCentre(layout.arrow) - QPointF(2.5, 3.5);
    PixelFont::draw(picture, QPoint(int(std::lround(label.x())), int(std::lround(label.y()))),
                    QStringLiteral("A"), Arrow);
    drawKey(picture);
    return picture;
}
