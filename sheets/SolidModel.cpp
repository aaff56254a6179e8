#include "SolidModel.h"

#include "ModelError.h"

#include <QStringList>

#include <algorithm>

namespace {

struct Row {
    int line;
    QString text;
};

SolidModel::Cell cellOf(QChar c, bool& ok) {
    ok = true;
    switch (c.unicode()) {
    case '.':
        return SolidModel::Cell::Empty;
    case 'X':
    case 'x':
        return SolidModel::Cell::Cube;
    case '>':
        return SolidModel::Cell::WedgeDownRight;
    case '<':
        return SolidModel::Cell::WedgeDownLeft;
    case 'v':
    case 'V':
        return SolidModel::Cell::WedgeDownFront;
    case '^':
        return SolidModel::Cell::WedgeDownBack;
    default:
        ok = false;
        return SolidModel::Cell::Empty;
    }
}

bool isLayerLine(const QString& line) {
    return line.startsWith(QStringLiteral("capa"), Qt::CaseInsensitive);
}

bool isTitleLine(const QString& line) {
    return line.startsWith(QStringLiteral("título:"), Qt::CaseInsensitive) ||
           line.startsWith(QStringLiteral("titulo:"), Qt::CaseInsensitive);
}

} // namespace

SolidModel::SolidModel(int sx, int sy, int sz)
    : sizeX_(sx), sizeY_(sy), sizeZ_(sz), cells_(std::size_t(sx * sy * sz), Cell::Empty) {}

SolidModel::Cell SolidModel::at(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= sizeX_ || y >= sizeY_ || z >= sizeZ_)
        return Cell::Empty;
    return cells_[std::size_t((z * sizeY_ + y) * sizeX_ + x)];
}

void SolidModel::set(int x, int y, int z, Cell cell) {
    cells_[std::size_t((z * sizeY_ + y) * sizeX_ + x)] = cell;
}

// The model's lines as written, sorted into its title and its layers of rows of cells.
struct SolidModel::Text {
    QString title;
    std::vector<std::vector<Row>> layers;
};

SolidModel::Text SolidModel::read(const QString& text, int firstLine) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    Text result;
    result.layers.emplace_back();
    for (int n = 0; n < lines.size(); ++n) {
        const QString trimmed = lines[n].trimmed();
        const int line = firstLine + n;
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (isTitleLine(trimmed)) {
            result.title = trimmed.mid(trimmed.indexOf(QLatin1Char(':')) + 1).trimmed();
        } else if (isLayerLine(trimmed)) {
            if (result.layers.back().empty())
                continue;
            if (int(result.layers.size()) == MaxWritten)
                throw ModelError(line, 1, QStringLiteral("hay más de %1 capas").arg(MaxWritten));
            result.layers.emplace_back();
        } else if (int(result.layers.back().size()) == MaxWritten) {
            throw ModelError(line, 1,
                             QStringLiteral("esta capa tiene más de %1 filas").arg(MaxWritten));
        } else if (trimmed.size() > MaxWritten) {
            throw ModelError(line, MaxWritten + 1,
                             QStringLiteral("esta fila tiene más de %1 celdas").arg(MaxWritten));
        } else {
            result.layers.back().push_back(Row{line, trimmed});
        }
    }
    if (result.layers.back().empty())
        result.layers.pop_back();
    if (result.layers.empty())
        throw ModelError(firstLine + int(lines.size()) - 1, 1,
                         QStringLiteral("el modelo no tiene ninguna fila de celdas"));
    return result;
}

void SolidModel::checkShape(const Text& text) {
    const int width = int(text.layers.front().front().text.size());
    const int depth = int(text.layers.front().size());
    for (const auto& layer : text.layers) {
        if (int(layer.size()) != depth) {
            throw ModelError(layer.front().line, 1,
                             QStringLiteral("esta capa tiene %1 filas y la primera tiene %2")
                                 .arg(layer.size())
                                 .arg(depth));
        }
        for (const Row& row : layer) {
            if (int(row.text.size()) != width) {
                throw ModelError(row.line, std::min(int(row.text.size()), width) + 1,
                                 QStringLiteral("esta fila tiene %1 celdas y la primera tiene %2")
                                     .arg(row.text.size())
                                     .arg(width));
            }
        }
    }
}

SolidModel SolidModel::fill(const Text& text) {
    const int width = int(text.layers.front().front().text.size());
    const int depth = int(text.layers.front().size());
    SolidModel model(width, depth, int(text.layers.size()));
    model.title_ = text.title;
    bool any = false;
    for (int z = 0; z < model.sizeZ_; ++z) {
        const auto& layer = text.layers[std::size_t(z)];
        for (int r = 0; r < depth; ++r) {
            const Row& row = layer[std::size_t(r)];
            // Rows are written as seen from above: the first row is the back.
            const int y = depth - 1 - r;
            for (int x = 0; x < width; ++x) {
                bool ok = false;
                const Cell cell = cellOf(row.text[x], ok);
                if (!ok) {
                    throw ModelError(row.line, x + 1,
                                     QStringLiteral("carácter desconocido «%1»; use X . > < v ^")
                                         .arg(row.text[x]));
                }
                any |= cell != Cell::Empty;
                model.set(x, y, z, cell);
            }
        }
    }
    if (!any)
        throw ModelError(text.layers.front().front().line, 1,
                         QStringLiteral("el modelo está vacío: no hay ninguna celda llena"));
    return model;
}

void SolidModel::checkSize(int line) const {
    const int largest = std::max({sizeX_, sizeY_, sizeZ_});
    if (largest > MaxSize) {
        throw ModelError(line, 1,
                         QStringLiteral("el objeto mide %1 celdas; en un cuadro de 100 píxeles "
                                        "caben como mucho %2 a una escala legible")
                             .arg(largest)
                             .arg(MaxSize));
    }
}

SolidModel SolidModel::parse(const QString& text, int firstLine) {
    const Text read = SolidModel::read(text, firstLine);
    checkShape(read);
    const SolidModel result = fill(read).trimmed();
    result.checkSize(read.layers.front().front().line);
    return result;
}

std::vector<SolidModel> SolidModel::parseObjects(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        if (lines[n].trimmed().compare(QStringLiteral("segundo objeto"), Qt::CaseInsensitive) ==
            0) {
            return {parse(lines.mid(0, n).join(QLatin1Char('\n')), 1),
                    parse(lines.mid(n + 1).join(QLatin1Char('\n')), n + 2)};
        }
    }
    return {parse(text, 1)};
}

SolidModel SolidModel::trimmed() const {
    int lo[3] = {sizeX_, sizeY_, sizeZ_};
    int hi[3] = {-1, -1, -1};
    for (int z = 0; z < sizeZ_; ++z)
        for (int y = 0; y < sizeY_; ++y)
            for (int x = 0; x < sizeX_; ++x) {
                if (at(x, y, z) == Cell::Empty)
                    continue;
                const int p[3] = {x, y, z};
                for (int a = 0; a < 3; ++a) {
                    lo[a] = std::min(lo[a], p[a]);
                    hi[a] = std::max(hi[a], p[a]);
                }
            }
    SolidModel result(hi[0] - lo[0] + 1, hi[1] - lo[1] + 1, hi[2] - lo[2] + 1);
    result.title_ = title_;
    for (int z = 0; z < result.sizeZ_; ++z)
        for (int y = 0; y < result.sizeY_; ++y)
            for (int x = 0; x < result.sizeX_; ++x)
                result.set(x, y, z, at(x + lo[0], y + lo[1], z + lo[2]));
    return result;
}

SolidModel SolidModel::quarterTurn() const {
    // Seen from above, turned clockwise: the old right side (+x) comes to the front (-y).
    SolidModel result(sizeY_, sizeX_, sizeZ_);
    result.title_ = title_;
    const auto turn = [](Cell c) {
        switch (c) {
        case Cell::WedgeDownRight:
            return Cell::WedgeDownFront;
        case Cell::WedgeDownFront:
            return Cell::WedgeDownLeft;
        case Cell::WedgeDownLeft:
            return Cell::WedgeDownBack;
        case Cell::WedgeDownBack:
            return Cell::WedgeDownRight;
        default:
            return c;
        }
    };
    for (int z = 0; z < sizeZ_; ++z)
        for (int y = 0; y < sizeY_; ++y)
            for (int x = 0; x < sizeX_; ++x) {
                // (x, y) -> (y, sizeX - 1 - x): +x maps to -y.
                result.set(y, sizeX_ - 1 - x, z, turn(at(x, y, z)));
            }
    return result;
}

bool SolidModel::sameShapeAs(const SolidModel& other) const {
    return sizeX_ == other.sizeX_ && sizeY_ == other.sizeY_ && sizeZ_ == other.sizeZ_ &&
           cells_ == other.cells_;
}
