/*
 * Turns the bytes of an STL or OBJ file into a Mesh. Each format has its own reader, and both
 * yield the same soup: triangles that carry copies of their three corner points, with nothing
 * shared between them. The soup then goes to SurfaceCheck::checked, which gives the mesh and takes
 * the list of warnings. Text is walked line by line as views into the file's bytes, so those bytes
 * must stay in place until the reader returns. Bad input ends in a ModelError thrown from fail,
 * and limits on counts and coordinates are tested while reading, before the values are used
 * further.
 */
#include "MeshFile.h"

#include "ModelError.h"
#include "SheetText.h"
#include "SurfaceCheck.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <string_view>

namespace {

using Corners = std::array<Vec3, 3>;
using Tokens = std::vector<std::string_view>;

// No line of a CAD program's export comes near this; a longer one is no surface file, and is
// refused before it is cut into words.
constexpr std::size_t kLongestLine = 64 * 1024;
// An OBJ face of more corners than this is no school object's.
constexpr std::size_t kMostFaceCorners = 1000;

[[noreturn]] void fail(int line, const QString& message) {
    throw ModelError(line, 0, message);
}

QString quoted(std::string_view text) {
    return QStringLiteral("«%1»").arg(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

// Exactly MaxTriangles still passes, so callers give the count as it would be after adding.
void checkCount(qint64 triangles) {
    if (triangles > MeshFile::MaxTriangles)
        fail(0, SheetText::tr("el modelo es demasiado grande: más de %1 triángulos")
                    .arg(MeshFile::MaxTriangles));
}

// The lines of a text file, each cut into words at blanks.
class Lines {
public:
    // Keeps a view, not a copy: the bytes must outlive this object and the words it hands out.
    explicit Lines(const QByteArray& bytes) : rest_(bytes.constData(), std::size_t(bytes.size())) {}

    // False only at the end of the bytes. A blank line gives true with no words, so callers must
    // test for that before looking at words[0].
    bool next(Tokens& words) {
        if (rest_.empty())
            return false;
        // The search stops one character past the limit, so a huge file without line breaks is not
        // scanned to its end. With no break found, the line runs to the end of the rest: a short
        // last line is accepted, a longer rest fails the test below.
        const std::size_t end =
            std::min(rest_.substr(0, kLongestLine + 1).find('\n'), rest_.size());
        if (end > kLongestLine)
            fail(number_ + 1,
                 SheetText::tr("la línea pasa de %1 KB: no es un archivo de un programa de CAD")
                     .arg(kLongestLine / 1024));
        std::string_view line = rest_.substr(0, end);
        // Steps over the line break too; a last line without one has nothing beyond it to skip,
        // hence the minimum.
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        ++number_;
        words.clear();
        while (!line.empty()) {
            const std::size_t start = line.find_first_not_of(" \t\r\f\v");
            if (start == std::string_view::npos)
                break;
            line.remove_prefix(start);
            const std::size_t stop = std::min(line.find_first_of(" \t\r\f\v"), line.size());
            words.push_back(line.substr(0, stop));
            line.remove_prefix(stop);
        }
        return true;
    }
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

// Before any sum or product is made of a coordinate, so that none can overflow.
void checkRange(double value, int line) {
    // A NaN compares false and would pass here, so callers test for finite values first.
    if (std::abs(value) > MeshFile::LargestCoordinate)
        fail(line,
             SheetText::tr("la coordenada %1 se sale del intervalo de ±%2 que admite un modelo")
                 .arg(value, 0, 'g', 6)
                 .arg(MeshFile::LargestCoordinate, 0, 'g', 3));
}

double numberAt(std::string_view word, int line) {
    double value = 0;
    // The whole word must be used up: "1.5" is read, "1.5mm" is refused. A number too large for a
    // double comes back as an error, while "inf" and "nan" parse well and are caught by the finite
    // test below.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        fail(line, SheetText::tr("%1 no es un número").arg(quoted(word)));
    if (!std::isfinite(value))
        fail(line, SheetText::tr("%1 no es un número finito").arg(quoted(word)));
    checkRange(value, line);
    return value;
}

Vec3 pointAt(const Tokens& words, int line) {
    // The first word is the keyword, so three coordinates make four words. Further words are
    // ignored here; the STL reader refuses them before it calls.
    if (words.size() < 4)
        fail(line, SheetText::tr("faltan coordenadas: se esperan x, y y z"));
    return {numberAt(words[1], line), numberAt(words[2], line), numberAt(words[3], line)};
}

// Only "outer", "vertex" and "endloop" build triangles. The other known keywords are passed over,
// and with them the normal written on a "facet" line.
std::vector<Corners> readAsciiStl(const QByteArray& bytes) {
    std::vector<Corners> soup;
    std::vector<Vec3> loop;
    bool inLoop = false;
    Lines lines(bytes);
    Tokens words;
    while (lines.next(words)) {
        if (words.empty())
            continue;
        const std::string_view key = words[0];
        const int line = lines.number();
        if (key == "vertex") {
            if (words.size() > 4)
                fail(line, SheetText::tr("sobran datos tras las tres coordenadas"));
            if (!inLoop)
                fail(line, SheetText::tr(
                               "un vértice fuera de una cara: cada «vertex» va entre «outer loop» "
                               "y «endloop»"));
            // Tested before the corner is added, so the loop never holds more than three.
            if (loop.size() == 3)
                fail(line,
                     SheetText::tr("la cara tiene más de 3 vértices; en STL cada cara tiene 3"));
            loop.push_back(pointAt(words, line));
        } else if (key == "outer") {
            loop.clear();
            inLoop = true;
        } else if (key == "endloop") {
            if (loop.size() != 3)
                fail(line, SheetText::tr("la cara tiene %1 vértices; en STL cada cara tiene 3")
                               .arg(loop.size()));
            checkCount(qint64(soup.size()) + 1);
            soup.push_back({loop[0], loop[1], loop[2]});
            inLoop = false;
        } else if (key != "solid" && key != "facet" && key != "endfacet" && key != "endsolid") {
            fail(line, SheetText::tr("%1 no es una palabra de STL").arg(quoted(key)));
        }
    }
    return soup;
}

// Where the text starts past its leading blanks, without copying a file that may be large.
std::string_view unpadded(const QByteArray& bytes) {
    // The result points into the bytes given. A file of nothing but blanks yields an empty view,
    // which read takes as an empty file.
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    const std::size_t start = text.find_first_not_of(" \t\r\n\f\v");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

float floatAt(const char* bytes) {
    float value = 0;
    // Copied rather than read through a float pointer, since the 50-byte records leave floats at
    // addresses that need not be aligned.
    std::memcpy(&value, bytes, sizeof value); // STL is little-endian, as this machine
    return value;
}

// 80 bytes of header, the triangles' count, then 50 bytes each: a normal, three corners and two
// spare bytes. The count is checked against the size before anything is made of it.
std::vector<Corners> readBinaryStl(const QByteArray& bytes, quint32 count) {
    checkCount(count);
    std::vector<Corners> soup;
    soup.reserve(count);
    for (quint32 t = 0; t < count; ++t) {
        // The last 12 skips the normal. For the second triangle, t = 1, the corners start at byte
        // 84 + 50 + 12 = 146; they take 36 bytes, and the next step of 50 passes the two spare
        // ones.
        const char* at = bytes.constData() + 84 + 50 * qsizetype(t) + 12;
        Corners corners;
        for (std::size_t c = 0; c < 3; ++c) {
            const float x = floatAt(at), y = floatAt(at + 4), z = floatAt(at + 8);
            if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
                fail(0, SheetText::tr("el triángulo %1 tiene una coordenada que no es un número "
                                      "finito (NaN o infinito)")
                            .arg(t + 1));
            for (const float v : {x, y, z})
                checkRange(v, 0);
            corners[c] = {x, y, z};
            at += 12;
        }
        soup.push_back(corners);
    }
    return soup;
}

std::optional<quint32> binaryCount(const QByteArray& bytes) {
    if (bytes.size() < 84)
        return std::nullopt;
    quint32 count = 0;
    std::memcpy(&count, bytes.constData() + 80, sizeof count);
    return count;
}

// Whether an STL is binary, and then how many triangles it holds, from its start and its size:
// binary when the header's count accounts for the size exactly, text when it starts with
// "solid"; any other file is refused.
std::optional<quint32> binaryStlCount(const QByteArray& start, qint64 size) {
    // The size is tried before the word "solid", because a binary header may begin with that word
    // too. A count of 12, for instance, needs exactly 84 + 600 = 684 bytes. The product is made in
    // 64 bits, where no 32-bit count can overflow it.
    const std::optional<quint32> count = binaryCount(start);
    if (count && 84 + 50 * qint64(*count) == size) {
        // Repeated in readBinaryStl, but needed here for checkStart, which does not go on to read
        // the triangles.
        checkCount(*count);
        return count;
    }
    if (unpadded(start).starts_with("solid"))
        return std::nullopt;
    if (!count)
        fail(0, SheetText::tr("no es un STL: ni empieza por «solid» ni llega a los 84 bytes de "
                              "la cabecera de un STL binario"));
    fail(0, SheetText::tr("STL binario cortado o dañado: la cabecera anuncia %1 triángulos "
                          "(%2 bytes) y el archivo tiene %3 bytes")
                .arg(*count)
                .arg(84 + 50 * qint64(*count))
                .arg(size));
}

std::vector<Corners> readStl(const QByteArray& bytes) {
    const std::optional<quint32> count = binaryStlCount(bytes, bytes.size());
    return count ? readBinaryStl(bytes, *count) : readAsciiStl(bytes);
}

// A corner of an OBJ face, "v", "v/t", "v//n" or "v/t/n": only v counts, from 1, or from the
// end of the vertices read so far when negative.
std::size_t objCorner(std::string_view word, std::size_t vertices, int line) {
    // Without a slash, find gives npos and the whole word is taken.
    const std::string_view index = word.substr(0, word.find('/'));
    long long value = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), value);
    if (error != std::errc() || end != index.data() + index.size())
        fail(line, SheetText::tr("%1 no es un número de vértice").arg(quoted(word)));
    // With 8 vertices read, -1 becomes 8 and -8 becomes 1, while -9 becomes 0 and is refused. The
    // result is turned into an index from 0 on return.
    const long long resolved = value < 0 ? qint64(vertices) + value + 1 : value;
    if (value == 0 || resolved < 1 || resolved > qint64(vertices))
        fail(line, SheetText::tr("la cara usa el vértice %1 y hay %2: los índices van del 1 al "
                                 "último vértice escrito antes, o del -1 hacia atrás")
                       .arg(value)
                       .arg(vertices));
    return std::size_t(resolved - 1);
}

std::vector<Corners> readObj(const QByteArray& bytes) {
    std::vector<Vec3> vertices;
    std::vector<Corners> soup;
    Lines lines(bytes);
    Tokens words;
    while (lines.next(words)) {
        if (words.empty())
            continue;
        const int line = lines.number();
        if (words[0] == "v") {
            vertices.push_back(pointAt(words, line));
            // Three points for each triangle allowed, as many as triangles sharing no corner would
            // need; this bounds a file that lists vertices without faces.
            checkCount(qint64(vertices.size()) / 3);
        } else if (words[0] == "f") {
            if (words.size() < 4)
                fail(line, SheetText::tr("una cara necesita al menos 3 vértices"));
            if (words.size() - 1 > kMostFaceCorners)
                fail(line,
                     SheetText::tr(
                         "la cara tiene %1 vértices, y una cara de un modelo de clase no pasa "
                         "de %2")
                         .arg(words.size() - 1)
                         .arg(kMostFaceCorners));
            // A face of n corners has n + 1 words and gives n - 2 triangles: a quad has 5 words
            // and adds 2. The test for 4 words above keeps the subtraction from wrapping.
            checkCount(qint64(soup.size() + words.size() - 3));
            // A polygon as a fan of triangles from its first corner.
            const Vec3 first = vertices[objCorner(words[1], vertices.size(), line)];
            Vec3 previous = vertices[objCorner(words[2], vertices.size(), line)];
            for (std::size_t i = 3; i < words.size(); ++i) {
                const Vec3 next = vertices[objCorner(words[i], vertices.size(), line)];
                // Corners 1 2 3 4 give (1, 2, 3) and (1, 3, 4), so each triangle keeps the
                // direction in which the polygon was written.
                soup.push_back({first, previous, next});
                previous = next;
            }
        }
        // Normals, texture, groups, materials and the rest do not change the shape.
    }
    return soup;
}

} // namespace

std::optional<MeshFile::Format> MeshFile::formatOf(const QString& path) {
    // Only the part after the last dot counts, in either case: "part.v2.STL" is an STL.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("stl"))
        return Format::Stl;
    if (suffix == QStringLiteral("obj"))
        return Format::Obj;
    return std::nullopt;
}

// For callers with no use for the warnings, which are dropped.
Mesh MeshFile::read(QByteArray bytes, Format format) {
    QStringList warnings;
    return read(std::move(bytes), format, warnings);
}

Mesh MeshFile::read(QByteArray bytes, Format format, QStringList& warnings) {
    if (unpadded(bytes).empty())
        fail(0, SheetText::tr("el archivo está vacío"));
    try {
        std::vector<Corners> soup = format == Format::Stl ? readStl(bytes) : readObj(bytes);
        // The soup holds copies of the coordinates, so this reference to the file's bytes can be
        // let go before the check needs memory of its own.
        bytes = QByteArray();
        if (soup.empty())
            fail(0, SheetText::tr("el modelo está vacío: no tiene ningún triángulo"));
        return SurfaceCheck::checked(std::move(soup), warnings);
    } catch (const std::bad_alloc&) {
        fail(0, SheetText::tr("no hay memoria bastante para leer el modelo"));
    }
}

// Lets a wrong STL be refused from its first bytes and its full size; the count is dropped, as
// only the throw matters. The start must reach byte 84 for a binary file to be recognised. An OBJ
// or a blank start passes here and is left to read.
void MeshFile::checkStart(const QByteArray& start, qint64 fileSize, Format format) {
    if (format == Format::Stl && !unpadded(start).empty())
        binaryStlCount(start, fileSize);
}
