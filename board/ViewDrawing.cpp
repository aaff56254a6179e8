#include "board/ViewDrawing.h"

#include <QHash>

#include <algorithm>

namespace {

// A patch's own reach around its centre pixel.
constexpr int kPatch = 1;
// Ink one patch may have beyond the other's: half a pixel of full ink in one channel, for the
// rounding of grey edges; a dash of a hidden line is several times more.
constexpr int kSlack = 128;

template <typename Visit> void eachPixel(const QImage& picture, Visit visit) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            visit(line[x] | 0xff000000u);
    }
}

// The commonest colour: the paper a view is drawn on. It covers most of a view, so a single vote
// over the pixels finds it without counting every colour; only a picture that is mostly not
// paper needs the full count. Of equally common colours the lowest value, so that the choice
// never depends on the order of a hash.
QRgb paperOf(const QImage& picture) {
    QRgb candidate = 0;
    qint64 votes = 0;
    eachPixel(picture, [&](QRgb pixel) {
        if (votes == 0)
            candidate = pixel;
        votes += pixel == candidate ? 1 : -1;
    });
    qint64 count = 0;
    eachPixel(picture, [&](QRgb pixel) { count += pixel == candidate ? 1 : 0; });
    if (2 * count > qint64(picture.width()) * picture.height())
        return candidate;
    QHash<QRgb, qint64> counts;
    eachPixel(picture, [&](QRgb pixel) { ++counts[pixel]; });
    QRgb paper = 0;
    qint64 most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most || (it.value() == most && it.key() < paper)) {
            paper = it.key();
            most = it.value();
        }
    }
    return paper;
}

} // namespace

ViewDrawing::ViewDrawing(const QImage& picture)
    : picture_(picture), width_(picture.width()), height_(picture.height()) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    paper_ = paperOf(rgb);
    const std::array<int, 3> paper{qRed(paper_), qGreen(paper_), qBlue(paper_)};
    const int stride = width_ + 1;
    for (Sums& sums : sums_)
        sums.assign(std::size_t(stride) * std::size_t(height_ + 1), 0);
    for (int y = 0; y < height_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width_; ++x) {
            const std::array<int, 3> pixel{qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            const std::size_t at = std::size_t(y + 1) * std::size_t(stride) + std::size_t(x + 1);
            const auto add = [&](std::size_t plane, int ink) {
                Sums& s = sums_[plane];
                s[at] =
                    ink + s[at - 1] + s[at - std::size_t(stride)] - s[at - std::size_t(stride) - 1];
            };
            for (std::size_t c = 0; c < 3; ++c) {
                add(2 * c, std::max(0, pixel[c] - paper[c]));
                add(2 * c + 1, std::max(0, paper[c] - pixel[c]));
            }
        }
    }
}

int ViewDrawing::inkIn(int plane, int x, int y, int radius) const {
    const int left = std::max(0, x - radius), right = std::min(width_, x + radius + 1);
    const int top = std::max(0, y - radius), bottom = std::min(height_, y + radius + 1);
    const Sums& s = sums_[std::size_t(plane)];
    const auto at = [this](int column, int row) {
        return std::size_t(row) * std::size_t(width_ + 1) + std::size_t(column);
    };
    return s[at(right, bottom)] - s[at(left, bottom)] - s[at(right, top)] + s[at(left, top)];
}

bool ViewDrawing::inkFoundIn(const ViewDrawing& other) const {
    const int whole = std::max(width_, height_);
    for (int plane = 0; plane < Planes; ++plane) {
        // Most planes of a drawing on light paper hold no ink at all.
        if (inkIn(plane, 0, 0, whole) <= kSlack)
            continue;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const int ink = inkIn(plane, x, y, kPatch);
                if (ink > kSlack && ink > other.inkIn(plane, x, y, kPatch + Tolerance) + kSlack)
                    return false;
            }
        }
    }
    return true;
}

bool ViewDrawing::sameAs(const ViewDrawing& other) const {
    if (picture_ == other.picture_)
        return true;
    // Drawings on different paper, or of different sizes, are told apart at a glance.
    if (width_ != other.width_ || height_ != other.height_ || paper_ != other.paper_)
        return false;
    return inkFoundIn(other) && other.inkFoundIn(*this);
}
