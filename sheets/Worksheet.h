#pragma once

#include "SheetMaker.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class Mesh;
class QPainter;

// A sheet printed on A4, to draw on: page 1 for the pupil, with the two crosses apart, each
// named and laid out as on the board, its squares empty on a light grid of the object's unit,
// its picture in a free corner with the object's sizes in those units, and one line saying what
// to do; page 2 the answers, the twelve views in their squares. Written as PDF; the same painting
// serves any other device.
class Worksheet {
public:
    enum class Page { Pupil, Answers };

    // Page coordinates are tenths of a millimetre from the top-left corner of the sheet of paper.
    static constexpr int UnitsPerMm = 10;
    static constexpr QSize PageSize{210 * UnitsPerMm, 297 * UnitsPerMm};
    // Page units per pixel of the views and of the pictures: a 40 mm square for a view.
    static constexpr int Scale = 4;

    // What the grid and the sizes need of an object: its pixels per unit in the views, its sizes
    // in units, and where its (0, 0, 0) lands in each of its cross's squares.
    struct Measures {
        int scale = 0;
        Vec3 size;
        std::array<QPointF, 6> origins;
    };
    static Measures measuresOf(const Mesh& mesh, bool firstAngle);
    // Of a sheet's two objects: the first in the European cross, the second in the American.
    static std::array<Measures, 2> measuresOf(const Mesh& first, const Mesh& second);

    // Without measures, the squares have no grid and the pictures no sizes.
    Worksheet(const SheetMaker::Sheet& sheet, QString title,
              std::optional<std::array<Measures, 2>> measures = std::nullopt);

    // Where panel k's square (1 to 12) lies on the page, where picture A or B, where the sizes of
    // the first or second object, and where each cross's name.
    static QRect square(int panel);
    static QRect picture(bool first);
    static QRect sizes(bool first);
    static QRect crossName(bool first);

    // Paints one page onto a painter whose unit is a tenth of a millimetre of the page.
    void paint(QPainter& painter, Page page) const;
    // The PDF document, both pages.
    QByteArray pdf() const;
    // Writes the PDF whole or not at all; raises AppError with the reason in Spanish.
    void write(const QString& path) const;

private:
    void paintHeading(QPainter& painter, Page page) const;
    void paintPictures(QPainter& painter) const;
    void paintCrosses(QPainter& painter, Page page) const;
    void paintGrid(QPainter& painter, int panel) const;

    QString title_;
    std::optional<std::array<Measures, 2>> measures_;
    // The pictures and the twelve views, enlarged for print.
    QImage pictureA_;
    QImage pictureB_;
    std::array<QImage, BoardModel::ViewCount> views_;
};
