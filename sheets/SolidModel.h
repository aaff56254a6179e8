#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// An object made of unit cells: cubes and half-cube wedges, stacked in layers. x runs to the
// right, y towards the back, z upwards; the object's front faces -y.
class SolidModel {
public:
    // A wedge is named by the way its sloped face goes down ("downhill").
    enum class Cell : char {
        Empty,
        Cube,
        WedgeDownRight,
        WedgeDownLeft,
        WedgeDownFront,
        WedgeDownBack
    };

    static constexpr int MaxSize = 8; // cells along any axis, for a readable scale in 100 pixels
    // Rows, cells of a row and layers as written, empty margins included; reading stops at the
    // first one past it.
    static constexpr int MaxWritten = 4 * MaxSize;
    // A model file is a few hundred bytes; anything near this is not one.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    // The kinds of line in a model, each recognised on its own, whatever comes before or after.
    enum class Line { Blank, Comment, Title, Layer, SecondObject, Row };
    // What a written line is; raises ModelError, on that line, for a line of no kind, saying
    // what was expected there.
    static Line classify(const QString& line, int number);
    // The blanks a written line starts with: a fault's column counts them, a cell does not.
    static int indentOf(const QString& line);

    struct Decoded {
        QString text;
        bool latin1 = false; // the bytes were no UTF-8, and were read as Windows-1252
    };
    // A model file's text: UTF-8, its byte-order mark dropped, or else Latin-1 as old editors
    // save it (Windows-1252, which holds every accented letter of Latin-1 at the same byte).
    // Raises ModelError for bytes that are no text of either (a nul byte: UTF-16 or binary).
    static Decoded decode(const QByteArray& bytes);

    // Parses the text format of the teachers' guide: one object. Raises ModelError naming line
    // and column.
    static SolidModel parse(const QString& text);
    // One or two objects: a file may hold a second object after a line "segundo objeto".
    static std::vector<SolidModel> parseObjects(const QString& text);

    int sizeX() const { return sizeX_; }
    int sizeY() const { return sizeY_; }
    int sizeZ() const { return sizeZ_; }
    Cell at(int x, int y, int z) const;
    const QString& title() const { return title_; }
    // The same object turned a quarter turn about the vertical axis (its right side to the front).
    SolidModel quarterTurn() const;
    bool sameShapeAs(const SolidModel& other) const;

private:
    struct Text;

    SolidModel(int sx, int sy, int sz);
    static std::vector<Text> read(const QString& text);
    // Raises ModelError for an object without rows: at its line "segundo objeto", or at the last
    // of the file's lines when the file has no row at all.
    static void checkFound(const std::vector<Text>& objects, const QString& text, int lines);
    static SolidModel build(const Text& text, const QString& name);
    static void checkShape(const Text& text);
    static SolidModel fill(const Text& text, const QString& name);
    void checkSize(int line, const QString& name) const;
    void set(int x, int y, int z, Cell cell);
    SolidModel trimmed() const;

    int sizeX_ = 0;
    int sizeY_ = 0;
    int sizeZ_ = 0;
    std::vector<Cell> cells_;
    QString title_;
};
