#pragma once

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

    // Parses the text format of the teachers' guide; raises ModelError naming line and column.
    // firstLine: the file line on which the text starts, for the messages.
    static SolidModel parse(const QString& text, int firstLine = 1);
    // A file may hold a second object after a line "segundo objeto".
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
    static Text read(const QString& text, int firstLine);
    static void checkShape(const Text& text);
    static SolidModel fill(const Text& text);
    void checkSize(int line) const;
    void set(int x, int y, int z, Cell cell);
    SolidModel trimmed() const;

    int sizeX_ = 0;
    int sizeY_ = 0;
    int sizeZ_ = 0;
    std::vector<Cell> cells_;
    QString title_;
};
