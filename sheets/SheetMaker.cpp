#include "SheetMaker.h"

#include "CentreLines.h"
#include "Mesh.h"
#include "Picture.h"
#include "Projector.h"
#include "SheetText.h"
#include "SolidModel.h"

#include "platform/SafeFile.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <exception>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

const QColor kPanelFrame(170, 170, 160);
constexpr int kViewSupersample = 3;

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
    for (int i = 0; i < 8; ++i) {
        const Vec3 c{(i & 1) ? size.x : 0, (i & 2) ? size.y : 0, (i & 4) ? size.z : 0};
        const double x = (c.x * basis.right.x + c.y * basis.right.y + c.z * basis.right.z) * scale;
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
        QPainter p(&image);
        p.setPen(kPanelFrame);
        p.drawRect(0, 0, SheetMaker::ViewSize - 1, SheetMaker::ViewSize - 1);
    }
    drawing.paint(image);
    return image;
}

// Runs work(0) to work(count - 1) on as many threads as there are cores, the calling thread
// among them, each taking the next task when done: no thread started per task, and each core
// keeps drawing in the depth buffer it already has in its cache.
void spread(int count, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    const auto worker = [&] {
        for (int task = next++; task < count; task = next++)
            work(task);
    };
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, count);
    std::vector<std::future<void>> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.push_back(std::async(std::launch::async, worker));
    std::exception_ptr failure;
    try {
        worker();
    } catch (...) {
        failure = std::current_exception();
        next = count; // the helpers stop at their next task
    }
    for (auto& helper : helpers) {
        try {
            helper.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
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

const std::array<SheetMaker::View, 6> SheetMaker::FirstAngle{View::Bottom, View::Right, View::Front,
                                                             View::Left,   View::Rear,  View::Top};
const std::array<SheetMaker::View, 6> SheetMaker::ThirdAngle{View::Top,   View::Left, View::Front,
                                                             View::Right, View::Rear, View::Bottom};

int SheetMaker::scaleFor(const SolidModel& model) {
    return scaleFor(Mesh::build(model));
}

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
    const QRectF bounds = projectedBounds(mesh.size(), basisFor(view), scale);
    // Whole pixels, so that the lines fall on the pixel grid.
    return {std::round(ViewSize / 2.0 - bounds.center().x()),
            std::round(ViewSize / 2.0 - bounds.center().y())};
}

Drawing SheetMaker::drawingOf(const Mesh& mesh, View view, int scale) {
    return drawingOf(mesh, view, scale, CentreLines::axesOf(mesh));
}

Drawing SheetMaker::drawingOf(const Mesh& mesh, View view, int scale,
                              const std::vector<RoundFeatures::Feature>& axes) {
    const Projector::Basis basis = basisFor(view);
    const QPointF origin = originFor(mesh, view, scale);
    const Projector projector(mesh, basis, scale, origin, QSize(ViewSize, ViewSize),
                              kViewSupersample, Projector::Keep::Depth);
    std::vector<Projector::Stretch> stretches;
    for (const Mesh::Edge& edge : mesh.edgesSeenAlong(basis.forward))
        projector.stretchesOf(edge, stretches);
    return Drawing(stretches, CentreLines::inView(axes, projector, basis.forward));
}

SheetMaker::Sheet SheetMaker::make(const SolidModel& first, const SolidModel& second) {
    return make(Mesh::build(first), Mesh::build(second));
}

SheetMaker::Sheet SheetMaker::make(const Mesh& first, const Mesh& second) {
    auto firstCross = std::async(std::launch::async, [&] { return crossOf(first, true); });
    const Cross secondCross = crossOf(second, false);
    return make(firstCross.get(), secondCross);
}

SheetMaker::Cross SheetMaker::crossOf(const Mesh& mesh, bool firstAngle) {
    return crossOf(mesh, firstAngle, true);
}

SheetMaker::Cross SheetMaker::viewsOf(const Mesh& mesh, bool firstAngle) {
    return crossOf(mesh, firstAngle, false);
}

SheetMaker::Cross SheetMaker::crossOf(const Mesh& mesh, bool firstAngle, bool withPicture) {
    const int scale = scaleFor(mesh);
    const std::vector<RoundFeatures::Feature> axes = CentreLines::axesOf(mesh);
    const std::array<View, 6>& views = firstAngle ? FirstAngle : ThirdAngle;
    Cross cross;
    cross.drawings.resize(views.size(), Drawing({}));
    std::array<QImage, 6> panels;
    // The picture, the longest task, first, so that the views fill the other cores meanwhile.
    const int first = withPicture ? -1 : 0;
    spread(int(views.size()) - first, [&](int task) {
        const int panel = task + first;
        if (panel < 0) {
            cross.picture = Picture::draw(mesh, firstAngle);
            return;
        }
        const std::size_t at = std::size_t(panel);
        cross.drawings[at] = drawingOf(mesh, views[at], scale, axes);
        panels[at] = paintedView(cross.drawings[at]);
    });
    cross.views = QImage(6 * ViewSize, ViewSize, QImage::Format_RGB32);
    QPainter p(&cross.views);
    for (std::size_t i = 0; i < panels.size(); ++i)
        p.drawImage(int(i) * ViewSize, 0, panels[i]);
    return cross;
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
    errno = 0;
    if (!dir.exists() && !QDir().mkpath(folder)) {
        throw std::runtime_error(SheetText::tr("no se puede crear la carpeta %1: %2")
                                     .arg(folder, SafeFile::reason(errno))
                                     .toStdString());
    }
    SafeFile::writeAll({bmpFile(sheet.strip, dir.filePath(name + QStringLiteral(".bmp"))),
                        bmpFile(sheet.pictureA, dir.filePath(name + QStringLiteral("A.bmp"))),
                        bmpFile(sheet.pictureB, dir.filePath(name + QStringLiteral("B.bmp")))});
}
