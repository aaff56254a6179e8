/*
 * Writes short words into an image dot by dot, from glyphs spelled out as rows of text. The draw
 * call walks the string, looks each character up by its UTF-16 unit and lights the dots of its
 * cell. The table is constant and nothing is kept between calls, so only the image passed in
 * changes.
 */
#include "PixelFont.h"

#include <array>

namespace {

struct Glyph {
    char16_t character;
    std::array<const char*, PixelFont::Height> rows; // '#' lit, five columns
};

// Only the characters the pictures use.
constexpr std::array<Glyph, 13> kGlyphs{{
    {u'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", ".....", "....."}},
    {u'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####", ".....", "....."}},
    {u'd', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####", ".....", "....."}},
    {u'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", ".....", "....."}},
    {u'f', {"..##.", ".#...", "####.", ".#...", ".#...", ".#...", ".#...", ".....", "....."}},
    {u'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###.", ".....", "....."}},
    {u'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###.", ".....", "....."}},
    {u'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#", ".....", "....."}},
    {u'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", ".....", "....."}},
    {u'p', {".....", ".....", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."}},
    {u'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#....", ".....", "....."}},
    {u't', {".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##.", ".....", "....."}},
    {u'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####", ".....", "....."}},
}};

const Glyph* glyphOf(QChar c) {
    for (const Glyph& g : kGlyphs) {
        if (g.character == c.unicode())
            return &g;
    }
    // The space has no glyph either: it ends here too, and draw leaves its cell blank between
    // words.
    return nullptr;
}

} // namespace

void PixelFont::draw(QImage& image, QPoint topLeft, const QString& text, const QColor& colour) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Glyph* glyph = glyphOf(text[i]);
        if (!glyph)
            continue;
        // The index alone sets the cell, so a character without a glyph still takes its width: the
        // third one starts 12 pixels right of topLeft.
        const QPoint cell = topLeft + QPoint(int(i) * Advance, 0);
        for (int y = 0; y < Height; ++y) {
            // Five columns of the six in Advance; the sixth is never lit and parts the letters.
            for (int x = 0; x < 5; ++x) {
                const QPoint at = cell + QPoint(x, y);
                // Text that reaches over an edge is cut pixel by pixel, as setPixelColor takes
                // only coordinates inside the image.
                if (glyph->rows[std::size_t(y)][x] == '#' && image.rect().contains(at))
                    image.setPixelColor(at, colour);
            }
        }
    }
}
