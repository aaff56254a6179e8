/*
 * Converts the editor's model to text and back. write() trims each object to the box around its
 * cells and records which text line holds which row, so that placeOf() can turn a line and column
 * into a cell. read() leaves the parsing to SolidModel and copies the result; on a fault,
 * loadBefore() goes through the lines above it again with a Reader to save what they hold and find
 * the cell at fault. readFile() adds the checks on the file itself, and hands every failure back
 * in Loaded instead of throwing.
 */
#include "ModelText.h"

#include "platform/FileKind.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace {

using Cell = SolidModel::Cell;

QChar letterOf(Cell cell) {
    switch (cell) {
    case Cell::Empty:
        break;
    case Cell::Cube:
        return QLatin1Char('X');
    case Cell::WedgeDownRight:
        return QLatin1Char('>');
    case Cell::WedgeDownLeft:
        return QLatin1Char('<');
    case Cell::WedgeDownFront:
        return QLatin1Char('v');
    case Cell::WedgeDownBack:
        return QLatin1Char('^');
    }
    return QLatin1Char('.');
}

// Goes through letterOf(), so the letters are written down once; a new kind must also join this
// list to be readable. Case is ignored: x is a cube and V the same wedge as v.
std::optional<Cell> cellOf(QChar c) {
    for (const Cell cell : {Cell::Empty, Cell::Cube, Cell::WedgeDownRight, Cell::WedgeDownLeft,
                            Cell::WedgeDownFront, Cell::WedgeDownBack}) {
        const QChar letter = letterOf(cell);
        if (letter == c || letter == c.toUpper() || letter == c.toLower())
            return cell;
    }
    return std::nullopt;
}

// The smallest box around an object's cells: lowest and highest layer, row and column.
struct Box {
    // The bounds start past each other, so any first cell sets both. An object with no cells keeps
    // lo above hi, and the loops in Writer::object() then write no layer.
    int lo[3] = {EditorModel::Size, EditorModel::Size, EditorModel::Size};
    int hi[3] = {-1, -1, -1};
};

Box boxOf(const EditorModel& model, int object) {
    Box box;
    constexpr int n = EditorModel::Size;
    for (int layer = 0; layer < n; ++layer)
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column) {
                if (model.cell({object, layer, row, column}) == Cell::Empty)
                    continue;
                const int p[3] = {layer, row, column};
                for (int a = 0; a < 3; ++a) {
                    box.lo[a] = std::min(box.lo[a], p[a]);
                    box.hi[a] = std::max(box.hi[a], p[a]);
                }
            }
    return box;
}

struct Writer {
    ModelText::Written out;
    int line = 0;

    void add(const QString& text) {
        out.text += text + QLatin1Char('\n');
        ++line;
    }
    void object(const EditorModel& model, int object);
};

// One box serves all the layers, so their rows are equally long and gaps inside it are written as
// dots. Cells in rows 2 to 4 and columns 3 to 5 give three rows of three letters in each layer.
void Writer::object(const EditorModel& model, int object) {
    if (!model.title(object).isEmpty())
        add(QStringLiteral("título: ") + model.title(object));
    const Box box = boxOf(model, object);
    for (int layer = box.lo[0]; layer <= box.hi[0]; ++layer) {
        add(QStringLiteral("capa %1").arg(layer + 1));
        for (int row = box.lo[1]; row <= box.hi[1]; ++row) {
            QString text;
            for (int column = box.lo[2]; column <= box.hi[2]; ++column)
                text += letterOf(model.cell({object, layer, row, column}));
            add(text);
            // Must follow add(): line is then the number, from 1, of the row just written. The
            // place kept is that of its first letter.
            out.rows[line] = {object, layer, row, box.lo[2]};
        }
    }
}

// A line of mostly cells: a row with a slip in it, whose fault is at a cell.
bool isRow(const QString& line) {
    const QString text = line.trimmed();
    const auto cells =
        std::count_if(text.begin(), text.end(), [](QChar c) { return cellOf(c).has_value(); });
    return 2 * cells >= text.size();
}

// Reads the lines before a fault as the parser would, each row where it is written.
struct Reader {
    ModelText::Loaded& out;
    int object = 0;
    int layer = 0;
    int row = 0;

    void take(const QString& line, int number);
    void row_(const QString& text);
    CellPlace next(int column) const { return {object, layer, row, column}; }
};

// classify() may throw a ModelError, which loadBefore() catches.
void Reader::take(const QString& line, int number) {
    switch (SolidModel::classify(line, number)) {
    case SolidModel::Line::Blank:
    case SolidModel::Line::Comment:
        break;
    case SolidModel::Line::Title: {
        const QString trimmed = line.trimmed();
        out.model.setTitle(object, trimmed.mid(trimmed.indexOf(QLatin1Char(':')) + 1).trimmed());
        break;
    }
    case SolidModel::Line::Layer:
        // A heading moves up only once the layer has rows, so the first one stays at layer 0 and
        // two in succession count as one. The number written in the heading is not used.
        if (row > 0) {
            ++layer;
            row = 0;
        }
        break;
    case SolidModel::Line::SecondObject:
        object = 1;
        layer = 0;
        row = 0;
        break;
    case SolidModel::Line::Row:
        row_(line.trimmed());
        break;
    }
}

// A character that is no cell is read as empty. Past the edge of the grid only a filled cell sets
// clipped, so surplus dots go unreported. The row advances even when it lies outside, which keeps
// the later ones in their places.
void Reader::row_(const QString& text) {
    for (int column = 0; column < text.size(); ++column) {
        const CellPlace place = next(column);
        const Cell cell = cellOf(text[column]).value_or(Cell::Empty);
        if (EditorModel::contains(place))
            out.model.setCell(place, cell);
        else
            out.clipped |= cell != Cell::Empty;
    }
    ++row;
}

void load(ModelText::Loaded& out, const std::vector<SolidModel>& objects) {
    for (int i = 0; i < int(objects.size()); ++i) {
        const SolidModel& m = objects[std::size_t(i)];
        out.model.setTitle(i, m.title());
        // The solid's y runs against the editor's rows: with sizeY() of 3, y = 0 lands in row 2
        // and y = 2 in row 0.
        for (int z = 0; z < m.sizeZ(); ++z)
            for (int y = 0; y < m.sizeY(); ++y)
                for (int x = 0; x < m.sizeX(); ++x)
                    out.model.setCell({i, z, m.sizeY() - 1 - y, x}, m.at(x, y, z));
    }
}

void loadBefore(ModelText::Loaded& out, const QString& text, const ModelError& error) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    Reader reader{out};
    try {
        for (int n = 0; n + 1 < error.line() && n < lines.size(); ++n)
            reader.take(lines[n], n + 1);
    } catch (const ModelError&) {
        return; // the parser stopped at the first fault; nothing before it can fail
    }
    if (error.line() > 0 && error.column() > 0 && error.line() <= lines.size() &&
        isRow(lines[error.line() - 1])) {
        const QString& line = lines[error.line() - 1];
        // The reader now stands where the faulty row would go. Its rows are trimmed, so the indent
        // comes off as well: text column 5 with an indent of 2 is cell column 5 - 1 - 2 = 2.
        const CellPlace place = reader.next(error.column() - 1 - SolidModel::indentOf(line));
        if (EditorModel::contains(place))
            out.errorCell = place;
    }
}

} // namespace

namespace ModelText {

// Text columns count from 1: column 3 of a row that starts at cell column 2 is cell column 4.
// Headings and titles are not in rows and give nothing.
std::optional<CellPlace> Written::placeOf(int line, int column) const {
    const auto found = rows.find(line);
    if (found == rows.end() || column <= 0)
        return std::nullopt;
    CellPlace place = found->second;
    place.column += column - 1;
    return place;
}

// The same writer takes both objects, so the line numbers run on through the second.
Written write(const EditorModel& model) {
    Writer writer;
    writer.object(model, 0);
    if (!model.isEmpty(1)) {
        writer.add(QStringLiteral("segundo objeto"));
        writer.object(model, 1);
    }
    return writer.out;
}

Loaded read(const QString& text) {
    Loaded out;
    try {
        // The parse ends before load() begins, so after a fault the model is still untouched when
        // loadBefore() fills it.
        load(out, SolidModel::parseObjects(text));
    } catch (const ModelError& error) {
        out.error = error;
        loadBefore(out, text, error);
    }
    return out;
}

// The object is copied alone into the first place of a new model, as write() would put both in the
// text. Going through text makes the parser's own rules decide whether it is a valid solid. The
// title is not copied.
std::optional<SolidModel> objectOf(const EditorModel& model, int object) {
    if (model.isEmpty(object))
        return std::nullopt;
    EditorModel alone;
    for (int layer = 0; layer < EditorModel::Size; ++layer)
        for (int row = 0; row < EditorModel::Size; ++row)
            for (int column = 0; column < EditorModel::Size; ++column)
                alone.setCell({0, layer, row, column}, model.cell({object, layer, row, column}));
    try {
        return SolidModel::parse(write(alone).text);
    } catch (const ModelError&) {
        return std::nullopt; // the check beside says what is wrong
    }
}

Loaded readFile(const QString& path) {
    if (const QString why = FileKind::notARegularFile(path); !why.isEmpty()) {
        Loaded out;
        // Line and column 0 mark a fault of the whole file, with no cell to show.
        out.error = ModelError(0, 0, FileKind::asClause(why));
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Loaded out;
        out.error =
            ModelError(0, 0, QStringLiteral("no se puede leer: %1").arg(file.errorString()));
        return out;
    }
    // One byte over the limit is enough to tell that a file is too big without reading the rest.
    const QByteArray bytes = file.read(SolidModel::MaxFileBytes + 1);
    try {
        if (bytes.size() > SolidModel::MaxFileBytes)
            throw ModelError(0, 0,
                             QStringLiteral("el archivo es demasiado grande para ser un "
                                            "modelo"));
        const SolidModel::Decoded decoded = SolidModel::decode(bytes);
        Loaded out = read(decoded.text);
        // Set after read(), which returns a new Loaded and knows nothing of the encoding.
        out.latin1 = decoded.latin1;
        return out;
    } catch (const ModelError& error) {
        Loaded out;
        out.error = error;
        return out;
    }
}

} // namespace ModelText
