#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class RandomSource;

// A point in pixels of the main window's client area, origin top-left, y downwards.
struct BoardPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// The practice board without its window: fixed geometry, colours, the exercise state of a run
// and the shuffle of home slots. View i belongs on panel i; both run from 1 to 12.
class BoardModel {
public:
    // The one place that fixes the size of a view, a sheet strip and the board colour: the
    // window, the sheet maker, the built-in artwork and the tests all read them from here.
    static constexpr int ViewSize = 100;
    static constexpr int ViewCount = 12;
    static constexpr int SheetWidth = ViewCount * ViewSize;
    static constexpr int SheetHeight = ViewSize;
    static constexpr int Pitch = 104;

    // Colours as 0xRRGGBB.
    static constexpr std::uint32_t ColorTablero = 0xADC8CB; // red 173, green 200, blue 203
    static constexpr std::uint32_t ColorLit = 0x00FF00;     // lime
    static constexpr std::uint32_t ColorWrongFrame = 0xFF0000;

    // Top-left corner of target panel k (1..12).
    static BoardPoint posPaneles(int k);
    // Top-left corner of home slot k (1..12).
    static BoardPoint casillas(int k);
    // Whether (x, y) lies strictly inside square k: on its border line it does not.
    static bool insideSquare(int k, std::int32_t x, std::int32_t y);
    // The square that strictly holds (x, y), or 0; squares never overlap.
    static int squareAt(std::int32_t x, std::int32_t y);
    // Aciertos * 100 / TotalVistas rounded half to even; no value while nothing was dealt.
    static std::optional<int> percentage(std::int32_t aciertos, std::int32_t totalVistas);

    // Draws a new Orden: reseeds, then picks each slot from a shrinking pool, last view first.
    void baraja(RandomSource& random);
    // Home slot of view i in the current deal.
    BoardPoint homeSlot(int view) const;
    // Slot number of view i (1..12) in the current deal; 0 before the first shuffle.
    std::int32_t orden(int view) const;

    std::optional<int> percentage() const { return percentage(Aciertos, TotalVistas); }

    // A sheet opened by the pupil was dealt: its twelve views count towards the score.
    void sheetDealt() {
        TotalVistas += ViewCount;
        uncorrectedViews_ = ViewCount;
    }
    // What one correction added to the score: the deal's views count with its first correction
    // only, so the same deal corrected again adds right views alone.
    struct Counted {
        std::int32_t right = 0;
        std::int32_t dealt = 0;
    };
    // Marks the deal graded; the right views count only once a sheet was opened. Nothing when
    // the score did not change hands, that is, when it need not be shown again.
    std::optional<Counted> recordCorrection(std::int32_t right);

    bool Corregido = false;
    std::int32_t Aciertos = 0;
    std::int32_t TotalVistas = 0;
    QString NombreAlumno;
    QString CursoGrupo;

private:
    std::array<std::int32_t, ViewCount> orden_{};
    std::int32_t uncorrectedViews_ = 0;
};
