/*
 * Turns meshes into the images of a sheet: six projected views of each object side by side and,
 * where asked for, a picture of it. Every way of making a cross comes down to one function in the
 * unnamed namespace, which cuts the work into tasks, runs them on the shared pool and joins the
 * results. A view needs its scale first, then the origin that depends on it, then the projector,
 * whose stretches and centre lines form a Drawing to be painted. Two crosses are then laid on one
 * strip and their drawings compared, and saving encodes all three images before any is written.
 */
#include "SheetMaker.h"

#include "CentreLines.h"

#include "Mesh.h"
#include "Picture.h"
#include "Projector.h"
#include "SheetText.h"
#include "SolidModel.h"
#include "WorkPool.h"
#include "Workspace.h"

#include "platform/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <stdexcept>

namespace {

const QColor kPanelFrame(170, 170, 160);
// Sets both the projector's buffer and the size of the lane asked for it in crossesOf, so the two
// stay in step.
constexpr int kViewSupersample = 3;

// In each basis right × up is the opposite of forward, which keeps a view from coming out
// mirrored. Front looks along +y with x to the right: (1,0,0) × (0,0,1) = (0,-1,0). A changed or
// added basis has to keep this.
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

// Where the model's bounding box falls in a projection with origin (0, 0).
QRectF projectedBounds(const Vec3& size, const Projector::Basis& basis, double scale) {
    double left = 0, right = 0, top = 0, bottom = 0;
    // The three bits of i choose 0 or the full size along x, y and z, so 0 to 7 visits all eight
    // corners of the box.
    for (int i = 0; i < 8; ++i) {
        const Vec3 c{(i & 1) ? size.x : 0, (i & 2) ? size.y : 0, (i & 4) ? size.z : 0};
        const double x = (c.x * basis.right.x + c.y * basis.right.y + c.z * basis.right.z) * scale;
        // Negated because y grows downwards in a picture while up points upwards in the model.
        const double y = -(c.x * basis.up.x + c.y * basis.up.y + c.z * basis.up.z) * scale;
        left = i == 0 ? x : std::min(left, x);
        right = i == 0 ? x : std::max(right, x);
        top = i == 0 ? y : std::min(top, y);
        bottom = i == 0 ? y : std::max(bottom, y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QImage paintedView(const Drawing& drawing) {
    QImage image(SheetMaker::ViewSize, SheetMaker::ViewSize, QImage::Format_RGB32);
    image.fill(SheetMaker::Paper);
    {
        // The block ends this painter before the drawing gets the image, since a QImage takes one
        // active painter at a time. The sides are one less than the panel because a one-pixel pen
        // draws the right and bottom lines at x + width and y + height.
        QPainter p(&image);
        p.setPen(kPanelFrame);
        p.drawRect(0, 0, SheetMaker::ViewSize - 1, SheetMaker::ViewSize - 1);
    }
    drawing.paint(image);
    return image;
}

// The view's drawing with the centre lines of the mesh's round features on these axes.
Drawing drawingIn(const Mesh& mesh, SheetMaker::View view, int scale,
                  const std::vector<RoundFeatures::Feature>& axes, Workspace::Lane* lane) {
    constexpr int size = SheetMaker::ViewSize;
    const Projector::Basis basis = basisFor(view);
    const QPointF origin = SheetMaker::originFor(mesh, view, scale);
    // Only seen and hidden stretches are asked for here, never triangleAt, so depth alone is kept.
    // With a null lane the projector works in memory of its own.
    const Projector projector(mesh, basis, scale, origin, QSize(size, size), kViewSupersample,
                              Projector::Keep::Depth, lane);
    std::vector<Projector::Stretch> stretches;
    for (const Mesh::Edge& edge : mesh.edgesSeenAlong(basis.forward))
        projector.stretchesOf(edge, stretches);
    return Drawing(stretches, CentreLines::inView(axes, projector, basis.forward));
}

// A cross to draw: of which mesh, in which placement, with its picture or not.
struct Order {
    // Borrowed: the mesh has to outlive the call that draws the order.
    const Mesh* mesh;
    bool firstAngle;
    bool withPicture;
};

// The crosses of the orders, their views and pictures drawn as tasks of the work pool, each in a
// lane of the workspace.
std::vector<SheetMaker::Cross> crossesOf(const std::vector<Order>& orders, Workspace& workspace) {
    struct Task {
        std::size_t order;
        int panel; // -1: the picture
    };
    // The pictures, the longest tasks, first, so that the views fill the other cores meanwhile.
    std::vector<Task> tasks;
    // Two orders with pictures give 14 tasks: 0 and 1 are the pictures, 2 to 13 the views.
    for (std::size_t o = 0; o < orders.size(); ++o) {
        if (orders[o].withPicture)
            tasks.push_back({o, -1});
    }
    for (std::size_t o = 0; o < orders.size(); ++o) {
        for (int panel = 0; panel < 6; ++panel)
            tasks.push_back({o, panel});
    }
    // All the vectors get their full size, and the scales and axes their values, before the pool
    // starts. The tasks then only read what they share and each writes to elements of its own, so
    // they need no lock, and nothing may resize these vectors while they run.
    std::vector<SheetMaker::Cross> crosses(orders.size());
    std::vector<std::array<QImage, 6>> panels(orders.size());
    std::vector<int> scales;
    std::vector<std::vector<RoundFeatures::Feature>> axes;
    for (const Order& order : orders) {
        scales.push_back(SheetMaker::scaleFor(*order.mesh));
        axes.push_back(CentreLines::axesOf(*order.mesh));
    }
    for (SheetMaker::Cross& cross : crosses)
        cross.drawings.resize(6, Drawing({}));
    WorkPool::shared().run(int(tasks.size()), [&](int index) {
        const Task& task = tasks[std::size_t(index)];
        const Order& order = orders[task.order];
        SheetMaker::Cross& cross = crosses[task.order];
        // At most: the buffers cover only the object's part of the supersampled picture.
        constexpr std::size_t view = SheetMaker::ViewSize * kViewSupersample;
        // The cast comes first so that the whole product is worked out in std::size_t.
        constexpr std::size_t picture = std::size_t(Picture::Width) * Picture::Height * 9;
        const std::size_t pixels = task.panel < 0 ? picture : view * view;
        // Held until the task returns, since a projector needs its lane for as long as it lives.
        Workspace::Held held(workspace, pixels);
        if (task.panel < 0) {
            cross.picture = Picture::draw(*order.mesh, order.firstAngle, &held.lane());
            return;
        }
        const auto panel = std::size_t(task.panel);
        const auto& views = order.firstAngle ? SheetMaker::FirstAngle : SheetMaker::ThirdAngle;
        cross.drawings[panel] = drawingIn(*order.mesh, views[panel], scales[task.order],
                                          axes[task.order], &held.lane());
        panels[task.order][panel] = paintedView(cross.drawings[panel]);
    });
    // Reads what the tasks wrote, so it relies on run having finished them all. The new image is
    // not filled: the six panels, panel i starting at x = i * size, cover every pixel of it.
    for (std::size_t o = 0; o < crosses.size(); ++o) {
        constexpr int size = SheetMaker::ViewSize;
        crosses[o].views = QImage(6 * size, size, QImage::Format_RGB32);
        QPainter p(&crosses[o].views);
        for (std::size_t i = 0; i < panels[o].size(); ++i)
            p.drawImage(int(i) * size, 0, panels[o][i]);
    }
    return crosses;
}

SafeFile::Content bmpFile(const QImage& image, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw std::runtime_error(
            SheetText::tr("no se puede codificar %1 como BMP").arg(path).toStdString());
    return {path, bytes};
}

} // namespace

const QColor SheetMaker::Paper(250, 247, 232);

// The order of the panels from left to right, and so of a cross's drawings too. Against the other
// placement Top and Bottom change places, as do Left and Right, while Front stays third and Rear
// fifth.
const std::array<SheetMaker::View, 6> SheetMaker::FirstAngle{View::Bottom, View::Right, View::Front,
                                                             View::Left,   View::Rear,  View::Top};
const std::array<SheetMaker::View, 6> SheetMaker::ThirdAngle{View::Top,   View::Left, View::Front,
                                                             View::Right, View::Rear, View::Bottom};

int SheetMaker::scaleFor(const SolidModel& model) {
    return scaleFor(Mesh::build(model));
}

// The largest of the three sides decides, so one scale serves all six views. The result is cut to
// a whole number: with 100 pixels to fill, a side of 20.00000000000001 would give 4.99… and so 4,
// but with the slack it gives 5.
int SheetMaker::scaleFor(const Mesh& mesh) {
    const Vec3& size = mesh.size();
    // A little slack, so that a surface scaled to a whole number of units keeps it.
    const double largest = std::max({size.x, size.y, size.z}) - 1e-9;
    return int((ViewSize - 2 * Margin) / largest);
}

QImage SheetMaker::drawView(const SolidModel& model, View view, int scale) {
    return paintedView(drawingOf(Mesh::build(model), view, scale));
}

Drawing SheetMaker::drawingOf(const SolidModel& model, View view, int scale) {
    return drawingOf(Mesh::build(model), view, scale);
}

QPointF SheetMaker::originFor(const Mesh& mesh, View view, int scale) {
    // The bounds are taken with the origin at (0, 0), so the shift to the panel's middle is the
    // origin itself. Bounds from -40 to 0 in a panel 200 wide have their centre at -20, which puts
    // the origin at 120. Rounding moves the view off centre by half a pixel at most.
    const QRectF bounds = projectedBounds(mesh.size(), basisFor(view), scale);
    // Whole pixels, so that the lines fall on the pixel grid.
    return {std::round(ViewSize / 2.0 - bounds.center().x()),
            std::round(ViewSize / 2.0 - bounds.center().y())};
}

Drawing SheetMaker::drawingOf(const Mesh& mesh, View view, int scale) {
    return drawingIn(mesh, view, scale, CentreLines::axesOf(mesh), nullptr);
}

SheetMaker::Sheet SheetMaker::make(const SolidModel& first, const SolidModel& second) {
    return make(Mesh::build(first), Mesh::build(second));
}

SheetMaker::Sheet SheetMaker::make(const Mesh& first, const Mesh& second) {
    Workspace workspace;
    const std::array<Cross, 2> crosses = crossesOf(first, second, workspace);
    return make(crosses[0], crosses[1]);
}

SheetMaker::Cross SheetMaker::crossOf(const Mesh& mesh, bool firstAngle) {
    Workspace workspace;
    return crossOf(mesh, firstAngle, workspace);
}

SheetMaker::Cross SheetMaker::crossOf(const Mesh& mesh, bool firstAngle, Workspace& workspace) {
    return std::move(::crossesOf({{&mesh, firstAngle, true}}, workspace).front());
}

std::array<SheetMaker::Cross, 2> SheetMaker::crossesOf(const Mesh& first, const Mesh& second,
                                                       Workspace& workspace) {
    // The leading :: is needed: inside the class the plain name finds the member crossesOf, which
    // hides the function above. The first mesh is placed in first angle, the second in third
    // angle.
    std::vector<Cross> crosses =
        ::crossesOf({{&first, true, true}, {&second, false, true}}, workspace);
    return {std::move(crosses[0]), std::move(crosses[1])};
}

SheetMaker::Cross SheetMaker::viewsOf(const Mesh& mesh, bool firstAngle) {
    Workspace workspace;
    // No picture task is made, so the cross's picture stays as it was constructed.
    return std::move(::crossesOf({{&mesh, firstAngle, false}}, workspace).front());
}

SheetMaker::Sheet SheetMaker::make(const Cross& first, const Cross& second) {
    Sheet sheet;
    sheet.strip = QImage(BoardModel::SheetWidth, BoardModel::SheetHeight, QImage::Format_RGB32);
    QPainter p(&sheet.strip);
    p.drawImage(0, 0, first.views);
    p.drawImage(first.views.width(), 0, second.views);
    p.end();
    std::vector<const Drawing*> drawings;
    for (const Cross* cross : {&first, &second})
        for (const Drawing& drawing : cross->drawings)
            drawings.push_back(&drawing);
    // Each pair is compared once, and numbered from 1 across both crosses: with six drawings each,
    // the first has 1 to 6 and the second 7 to 12. The front views, third in either placement,
    // would be reported as {3, 9}.
    for (std::size_t i = 0; i < drawings.size(); ++i)
        for (std::size_t j = i + 1; j < drawings.size(); ++j) {
            if (drawings[i]->sameAs(*drawings[j]))
                sheet.identicalViews.append({int(i) + 1, int(j) + 1});
        }
    sheet.pictureA = first.picture;
    sheet.pictureB = second.picture;
    return sheet;
}

void SheetMaker::write(const Sheet& sheet, const QString& folder, const QString& name) {
    const QDir dir(folder);
    // Cleared so that the reason given for a failed mkpath is not left over from an earlier call.
    errno = 0;
    if (!dir.exists() && !QDir().mkpath(folder)) {
        throw std::runtime_error(SheetText::tr("no se puede crear la carpeta %1: %2")
                                     .arg(folder, SafeFile::reason(errno))
                                     .toStdString());
    }
    // The arguments are worked out before writeAll is entered, so an image that cannot be encoded
    // throws while no file has yet been written.
    SafeFile::writeAll({bmpFile(sheet.strip, dir.filePath(name + QStringLiteral(".bmp"))),
                        bmpFile(sheet.pictureA, dir.filePath(name + QStringLiteral("A.bmp"))),
                        bmpFile(sheet.pictureB, dir.filePath(name + QStringLiteral("B.bmp")))});
}
