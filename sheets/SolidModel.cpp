/*
 * Reads the text format of block models into grids of cells, and turns, trims and compares those
 * grids. parse() and parseObjects() share one path: read() sorts the lines by classify() into a
 * Text per object, checkFound() refuses objects without rows, and build() runs checkShape(),
 * fill(), trimmed() and checkSize() in that order. Each step relies on what the earlier ones have
 * ruled out, so several index or dereference without checks of their own. Faults in the text are
 * thrown as ModelError with a line and a column, where 0 stands for no particular one.
 */
#include "SolidModel.h"

#include "ModelError.h"
#include "SheetText.h"

#include "platform/Windows1252.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// A row keeps its place in the file, so that checks made after reading can still point at it: the
// cell at index i is in column indent + i + 1.
struct Row {
    int line;
    int indent; // characters before the first cell, so that columns count as the file does
    QString text;
};

// The one table of cell characters: isCell() and so classify() accept exactly what fill() can
// convert. A new kind of cell must also be given its turn in quarterTurn().
std::optional<SolidModel::Cell> cellOf(QChar c) {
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
        return std::nullopt;
    }
}

bool isCell(QChar c) {
    return cellOf(c).has_value();
}

// "1 fila", "2 filas".
QString counted(qsizetype n, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

// Counts the letters at the start, where classify() cuts the keyword off: "título: Casa" gives 6,
// and a row such as ">XX" gives 0.
int letterRun(const QString& text) {
    int n = 0;
    while (n < text.size() && text[n].isLetter())
        ++n;
    return n;
}

// A line as a message quotes it: short, and with nothing that a terminal would act on.
QString quoted(const QString& text) {
    constexpr int kLongest = 30;
    QString shown = text.size() > kLongest ? text.left(kLongest) + QStringLiteral("…") : text;
    for (QChar& c : shown) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return QStringLiteral("«%1»").arg(shown);
}

QString nameOf(QChar c) {
    if (c == QLatin1Char(' '))
        return SheetText::tr("un espacio");
    if (c == QLatin1Char('\t'))
        return SheetText::tr("un tabulador");
    // A character that cannot be shown is named by its code, padded to four digits: a bell, code
    // 7, reads U+0007.
    if (!c.isPrint()) {
        return SheetText::tr("el carácter de control U+%1")
            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return QStringLiteral("«%1»").arg(c);
}

QString objectName(std::size_t index, std::size_t count) {
    if (count == 1)
        return SheetText::tr("el objeto");
    return index == 0 ? SheetText::tr("el primer objeto") : SheetText::tr("el segundo objeto");
}

} // namespace

// The product is worked out in int, which holds it easily: reading allows at most 32 cells each
// way, so 32768 in all.
SolidModel::SolidModel(int sx, int sy, int sz)
    : sizeX_(sx), sizeY_(sy), sizeZ_(sz), cells_(std::size_t(sx * sy * sz), Cell::Empty) {}

// Positions outside the grid read as empty, so a caller may ask for the neighbour of a cell at the
// border without testing the limits first.
SolidModel::Cell SolidModel::at(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= sizeX_ || y >= sizeY_ || z >= sizeZ_)
        return Cell::Empty;
    // x runs fastest, then y, then z: in a model of 3 x 2 x 2 cells, (1, 1, 1) is at (1 * 2 + 1) *
    // 3 + 1 = 10.
    return cells_[std::size_t((z * sizeY_ + y) * sizeX_ + x)];
}

// Unlike at(), this does not check the position, so callers must stay inside the grid.
void SolidModel::set(int x, int y, int z, Cell cell) {
    cells_[std::size_t((z * sizeY_ + y) * sizeX_ + x)] = cell;
}

// One object's lines as written, sorted into its title and its layers of rows of cells.
struct SolidModel::Text {
    int start = 0; // the line "segundo objeto" that opens the second object
    QString title;
    // One empty layer is there from the start, so that rows written before any "capa" line have a
    // place to go.
    std::vector<std::vector<Row>> layers = std::vector<std::vector<Row>>(1);

    void startLayer(int line);
    void addRow(int line, const QString& written);
};

void SolidModel::Text::startLayer(int line) {
    // A layer still without rows is used again, so a "capa" at the top, or two in a row, adds no
    // empty layer. Only the last layer can therefore be empty.
    if (layers.back().empty())
        return;
    if (int(layers.size()) == MaxWritten)
        throw ModelError(line, 0, SheetText::tr("hay más de %1 capas").arg(MaxWritten));
    layers.emplace_back();
}

void SolidModel::Text::addRow(int line, const QString& written) {
    const int indent = SolidModel::indentOf(written);
    const QString cells = written.trimmed();
    if (int(layers.back().size()) == MaxWritten)
        throw ModelError(line, 0, SheetText::tr("esta capa tiene más de %1 filas").arg(MaxWritten));
    if (cells.size() > MaxWritten) {
        // Points at the first cell too many: with 2 blanks in front and a limit of 32, that is
        // column 35.
        throw ModelError(line, indent + MaxWritten + 1,
                         SheetText::tr("esta fila tiene más de %1 celdas").arg(MaxWritten));
    }
    layers.back().push_back(Row{line, indent, cells});
}

SolidModel::Line SolidModel::classify(const QString& line, int number) {
    const QString text = line.trimmed();
    if (text.isEmpty())
        return Line::Blank;
    if (text.startsWith(QLatin1Char('#')))
        return Line::Comment;
    const int indent = indentOf(line);
    // Only the leading letters are compared with the keywords, so "capa 2" and "Capa: base" both
    // open a layer, while "capas" does not.
    const QString word = text.left(letterRun(text));
    const QString keyword = word.toLower();
    if (keyword == QStringLiteral("título") || keyword == QStringLiteral("titulo")) {
        const QString rest = text.mid(word.size()).trimmed();
        if (rest.startsWith(QLatin1Char(':')))
            return Line::Title;
        throw ModelError(
            number, indent + int(word.size()) + 1,
            SheetText::tr("falta «:» tras «%1»: escriba «%1: %2»")
                .arg(word, rest.isEmpty() ? SheetText::tr("nombre del objeto") : rest));
    }
    if (keyword == QStringLiteral("capa"))
        return Line::Layer;
    // Here the whole line must match, letter case and the number of blanks between the words
    // aside.
    if (text.simplified().compare(QStringLiteral("segundo objeto"), Qt::CaseInsensitive) == 0)
        return Line::SecondObject;
    // The first character that is no cell. A blank inside a row counts as one: "X X" has 2 cells
    // in 3 characters, so it passes the test for a mistyped row and is refused at its second
    // character.
    const auto bad = std::find_if_not(text.begin(), text.end(), isCell);
    if (bad == text.end())
        return Line::Row;
    // Mostly cells: a row with a slip in it, shown where it is.
    if (2 * std::count_if(text.begin(), text.end(), isCell) >= text.size()) {
        throw ModelError(number, indent + int(bad - text.begin()) + 1,
                         SheetText::tr("%1 no es una celda; las celdas son X (cubo), . (vacía) "
                                       "y > < v ^ (cuñas)")
                             .arg(nameOf(*bad)));
    }
    throw ModelError(number, 0,
                     SheetText::tr("%1 no es una fila de celdas ni una palabra clave; se esperaba "
                                   "una fila de celdas (X . > < v ^), «capa», «título: …», "
                                   "«segundo objeto» o un comentario que empiece por «#»")
                         .arg(quoted(text)));
}

SolidModel::Decoded SolidModel::decode(const QByteArray& bytes) {
    // Looked for before decoding, because a nul byte is valid UTF-8 and would raise no error
    // there.
    if (bytes.contains('\0')) {
        throw ModelError(0, 0,
                         SheetText::tr("el archivo no es de texto: tiene bytes nulos (¿está "
                                       "guardado en UTF-16?); guárdelo como UTF-8"));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    // The decoder does its work when its result becomes a QString, so hasError() has a meaning
    // only after this line.
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return {text, false};
    return {Windows1252::decode(bytes), true};
}

std::vector<SolidModel::Text> SolidModel::read(const QString& text) {
    // A file with Windows line ends leaves a '\r' on each line; the trimming done on titles, rows
    // and keywords takes it off.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast(); // the end of the last line, not a line of its own
    std::vector<Text> objects(1);
    for (int n = 0; n < lines.size(); ++n) {
        const int line = n + 1;
        // Taken afresh for each line: adding the second object may move the vector's elements, and
        // later lines belong to the new one.
        Text& object = objects.back();
        switch (classify(lines[n], line)) {
        case Line::Blank:
        case Line::Comment:
            break;
        case Line::Title: {
            const QString trimmed = lines[n].trimmed();
            // Cut at the first colon, so "título: Casa: norte" gives "Casa: norte". A later title
            // of the same object replaces the earlier one.
            object.title = trimmed.mid(trimmed.indexOf(QLatin1Char(':')) + 1).trimmed();
            break;
        }
        case Line::Layer:
            object.startLayer(line);
            break;
        case Line::SecondObject:
            if (objects.size() == 2) {
                throw ModelError(line, 0,
                                 SheetText::tr("otra línea «segundo objeto»: una hoja lleva uno "
                                               "o dos objetos, y el segundo ya empieza en la "
                                               "línea %1")
                                     .arg(object.start));
            }
            objects.emplace_back().start = line;
            break;
        case Line::Row:
            object.addRow(line, lines[n]);
            break;
        }
    }
    // A "capa" with no rows after it leaves an empty last layer. With that dropped, every layer
    // left has at least one row, which the calls to front() in checkShape() and fill() need.
    for (Text& object : objects) {
        if (object.layers.back().empty())
            object.layers.pop_back();
    }
    checkFound(objects, text, int(lines.size()));
    return objects;
}

void SolidModel::checkFound(const std::vector<Text>& objects, const QString& text, int lines) {
    if (objects.front().layers.empty()) {
        if (objects.size() == 2) {
            throw ModelError(objects[1].start, 0,
                             SheetText::tr("el primer objeto está vacío: no hay ninguna fila de "
                                           "celdas antes de «segundo objeto»"));
        }
        // A file of nothing but blanks is told apart from one that has comments, titles or layers
        // but no cells.
        if (text.trimmed().isEmpty())
            throw ModelError(0, 0, SheetText::tr("el archivo está vacío"));
        throw ModelError(lines, 0,
                         SheetText::tr("el archivo acaba sin ninguna fila de celdas "
                                       "(X . > < v ^)"));
    }
    // With a single object, back() is the front one already found to have layers, so this can only
    // be the second.
    if (objects.back().layers.empty()) {
        throw ModelError(objects.back().start, 0,
                         SheetText::tr("el segundo objeto está vacío: no hay ninguna fila de "
                                       "celdas después de «segundo objeto»"));
    }
}

// The first row of the first layer sets the width and the first layer sets the depth; every other
// row and layer must match them.
void SolidModel::checkShape(const Text& text) {
    const int width = int(text.layers.front().front().text.size());
    const int depth = int(text.layers.front().size());
    for (const auto& layer : text.layers) {
        if (int(layer.size()) != depth) {
            throw ModelError(layer.front().line, 0,
                             SheetText::tr("esta capa tiene %1 y la primera tiene %2")
                                 .arg(counted(qsizetype(layer.size()), SheetText::tr("fila"),
                                              SheetText::tr("filas")))
                                 .arg(depth));
        }
        for (const Row& row : layer) {
            if (int(row.text.size()) != width) {
                // For a short row this is the column just after its last cell, for a long one its
                // first extra cell: against a width of 4 and with no indent, 3 cells give column 4
                // and 6 cells give column 5.
                throw ModelError(row.line, row.indent + std::min(int(row.text.size()), width) + 1,
                                 SheetText::tr("esta fila tiene %1 y la primera tiene %2")
                                     .arg(counted(row.text.size(), SheetText::tr("celda"),
                                                  SheetText::tr("celdas")))
                                     .arg(width));
            }
        }
    }
}

// Needs a text that checkShape() has passed, since rows are indexed by the first row's width and
// the first layer's depth.
SolidModel SolidModel::fill(const Text& text, const QString& name) {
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
                // Every character of a row is a cell: classify() saw to it.
                const Cell cell = *cellOf(row.text[x]);
                any |= cell != Cell::Empty;
                model.set(x, y, z, cell);
            }
        }
    }
    // An object of empty cells alone must stop here: trimmed() would find no bounds and work out
    // negative sizes.
    if (!any) {
        throw ModelError(text.layers.front().front().line, 0,
                         SheetText::tr("%1 está vacío: todas sus celdas son «.»").arg(name));
    }
    return model;
}

void SolidModel::checkSize(int line, const QString& name) const {
    const int largest = std::max({sizeX_, sizeY_, sizeZ_});
    if (largest > MaxSize) {
        throw ModelError(line, 0,
                         SheetText::tr("%1 mide %2 celdas; en un cuadro de 100 píxeles caben "
                                       "como mucho %3 a una escala legible")
                             .arg(name)
                             .arg(largest)
                             .arg(MaxSize));
    }
}

// The size is checked after trimming, so empty margins do not count: a row of 10 cells whose outer
// two columns are empty throughout the object is 8 wide and fits.
SolidModel SolidModel::build(const Text& text, const QString& name) {
    checkShape(text);
    const SolidModel result = fill(text, name).trimmed();
    result.checkSize(text.layers.front().front().line, name);
    return result;
}

SolidModel SolidModel::parse(const QString& text) {
    const std::vector<Text> objects = read(text);
    if (objects.size() > 1) {
        throw ModelError(objects[1].start, 0,
                         SheetText::tr("aquí solo cabe un objeto, sin «segundo objeto»"));
    }
    return build(objects.front(), objectName(0, 1));
}

std::vector<SolidModel> SolidModel::parseObjects(const QString& text) {
    const std::vector<Text> objects = read(text);
    std::vector<SolidModel> result;
    // The number of objects goes along with the index, so that messages say "el objeto" when there
    // is only one.
    for (std::size_t i = 0; i < objects.size(); ++i)
        result.push_back(build(objects[i], objectName(i, objects.size())));
    return result;
}

SolidModel SolidModel::trimmed() const {
    // The bounds start past both ends, so the first filled cell sets them all. At least one cell
    // must be filled, which fill() makes sure of.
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
    // Both bounds are cells of the object, hence the + 1: filled cells from x = 2 to x = 4 give a
    // size of 3, and old x = 2 becomes 0.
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
    // A wedge's slope has to turn with its position: one going down to the right goes down to the
    // front afterwards. Empty cells and cubes look the same from each side and stay as they are.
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
    // In a model 3 wide and 2 deep, the result is 2 wide and 3 deep: the cell at (2, 0) goes to
    // (0, 0) and the one at (0, 1) to (1, 2).
    for (int z = 0; z < sizeZ_; ++z)
        for (int y = 0; y < sizeY_; ++y)
            for (int x = 0; x < sizeX_; ++x) {
                // (x, y) -> (y, sizeX - 1 - x): +x maps to -y.
                result.set(y, sizeX_ - 1 - x, z, turn(at(x, y, z)));
            }
    return result;
}

// The title does not count. The sizes must be compared too, since grids of 2 x 3 and 3 x 2 can
// hold the same list of cells. Parsed models are trimmed, so margins in the file make no
// difference, but a turned copy counts as another shape unless its cells coincide.
bool SolidModel::sameShapeAs(const SolidModel& other) const {
    return sizeX_ == other.sizeX_ && sizeY_ == other.sizeY_ && sizeZ_ == other.sizeZ_ &&
           cells_ == other.cells_;
}

// Counts the same white space that QString::trimmed() removes, so adding it to an index in the
// trimmed text gives the place in the written line. A tab counts as one character.
int SolidModel::indentOf(const QString& line) {
    int n = 0;
    while (n < line.size() && line[n].isSpace())
        ++n;
    return n;
}
