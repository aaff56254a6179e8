/*
 * Paints a solid's mesh with QPainter in parallel projection: the triangles facing the eye are
 * projected, sorted by depth and filled. The mouse changes only yaw, pitch and zoom and asks for a
 * repaint, which works out the view axes afresh from those angles. Setting an object rebuilds the
 * mesh and the home direction, which home() turns back into angles.
 */
#include "ObjectView.h"

#include "sheets/Picture.h"
#include "sheets/SolidModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

Vec3 scaled(const Vec3& v, double k) {
    return {v.x * k, v.y * k, v.z * k};
}

Vec3 normalized(const Vec3& v) {
    return scaled(v, 1 / std::sqrt(dot(v, v)));
}

struct Face {
    QPolygonF corners;
    double depth;
    QColor colour;
};

} // namespace

ObjectView::ObjectView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Vista en 3D del objeto"));
    setToolTip(tr("Arrastre para girar el objeto; la rueda lo acerca o lo aleja."));
    setMinimumSize(160, 120);
}

void ObjectView::setObject(const std::optional<SolidModel>& model) {
    // The view goes home only when nothing was shown before; from one object to the next the
    // angles and zoom stay.
    const bool first = !mesh_;
    mesh_ = model ? std::optional(Mesh::build(*model)) : std::nullopt;
    homeForward_ = mesh_ ? std::optional(Picture::layoutFor(*mesh_).basis.forward) : std::nullopt;
    if (first)
        home();
    update();
}

void ObjectView::home() {
    if (homeForward_) {
        const Vec3& f = *homeForward_;
        // The inverse of the forward vector in paintEvent(): a forward of (1, 0, 0) gives yaw 90
        // and pitch 0.
        yaw_ = std::atan2(f.x, f.y) / kDegree;
        // Rounding can take -f.z just past 1, where asin gives no number; hence the clamp.
        pitch_ = std::asin(std::clamp(-f.z, -1.0, 1.0)) / kDegree;
    }
    zoom_ = 1;
    update();
}

void ObjectView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!mesh_)
        return;
    const double y = yaw_ * kDegree, p = pitch_ * kDegree;
    const Vec3 forward{std::sin(y) * std::cos(p), std::cos(y) * std::cos(p), -std::sin(p)};
    const Vec3 right = normalized(cross(forward, {0, 0, 1}));
    const Vec3 up = cross(right, forward);
    const Vec3 centre = scaled(mesh_->size(), 0.5);
    const double radius = std::sqrt(dot(centre, centre));
    // The sphere round the object's box fits the shorter side at zoom 1, however it is turned:
    // with 220 pixels and radius 2 the scale is 50, and the sphere is 200 pixels wide. The floor
    // of 0.5 keeps a tiny radius from blowing up the scale.
    const double scale = zoom_ * std::min(width(), height()) / (2.2 * std::max(radius, 0.5));
    std::vector<Face> faces;
    for (const Mesh::Triangle& t : mesh_->triangles()) {
        if (dot(t.normal, forward) >= 0)
            continue; // turned away from the eye
        Face face{{}, 0, Picture::faceColor(t.normal)};
        for (const Vec3& corner : t.corners) {
            const Vec3 v = minus(corner, centre);
            face.corners << QPointF(width() / 2.0 + scale * dot(v, right),
                                    height() / 2.0 - scale * dot(v, up));
            // The sum over the corners, not their mean: it sorts the same, as triangles all have
            // three.
            face.depth += dot(v, forward);
        }
        faces.push_back(std::move(face));
    }
    // Far faces first, the near ones painted over them.
    std::sort(faces.begin(), faces.end(),
              [](const Face& a, const Face& b) { return a.depth > b.depth; });
    for (const Face& face : faces) {
        painter.setPen(QPen(face.colour, 1)); // closes the hairlines between triangles
        painter.setBrush(face.colour);
        painter.drawPolygon(face.corners);
    }
}

void ObjectView::mousePressEvent(QMouseEvent* event) {
    last_ = event->position().toPoint();
    event->accept();
}

void ObjectView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint step = event->position().toPoint() - last_;
    last_ = event->position().toPoint();
    yaw_ = std::fmod(yaw_ - step.x() * 0.5, 360.0);
    // At 90 degrees forward would be parallel to the vertical, and the cross product that gives
    // right would have no length to normalize.
    pitch_ = std::clamp(pitch_ + step.y() * 0.5, -89.0, 89.0);
    update();
}

void ObjectView::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120 units, so one notch is a factor of 1.1 and two are 1.21.
    zoom_ = std::clamp(zoom_ * std::pow(1.1, event->angleDelta().y() / 120.0), 0.3, 5.0);
    update();
}
