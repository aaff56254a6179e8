#pragma once

#include "SheetMaker.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

// A sheet printed on A4: page 1 for the pupil, with the two pictures and both crosses as empty
// squares to draw the views in, laid out as the board lays them out; page 2 the answers, the
// twelve views in their squares. Written as PDF; the same painting serves any other device.
class Worksheet {
public:
    enum class Page { Pupil, Answers };

    // Page coordinates are tenths of a millimetre from the top-left corner of the sheet of paper.
    static constexpr int UnitsPerMm = 10;
    static constexpr QSize PageSize{210 * UnitsPerMm, 297 * UnitsPerMm};
    // Page units per pixel of the board and of its pictures: a 30 mm square for a view.
    static constexpr int Scale = 3;

    Worksheet(const SheetMaker::Sheet& sheet, QString title);

    // Where panel k's square (1 to 12) lies on the page, and where picture A or B.
    static QRect square(int panel);
    static QRect picture(bool first);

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

    QString title_;
    // The pictures and the twelve views, enlarged for print.
    QImage pictureA_;
    QImage pictureB_;
    std::array<QImage, BoardModel::ViewCount> views_;
};
