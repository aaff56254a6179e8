#pragma once

#include "Drawing.h"
#include "RoundFeatures.h"

#include "model/BoardModel.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <vector>

class Mesh;
class SolidModel;
class Workspace;

// Draws exercise sheets: the twelve views of two objects as a technical drawing (visible edges
// thick and solid, hidden edges thin and dashed), the first object in first-angle (European)
// placement on panels 1 to 6 and the second in third-angle (American) placement on panels 7 to
// 12, and a shaded picture of each with the symbol of its system.
class SheetMaker {
public:
    enum class View { Front, Rear, Top, Bottom, Left, Right };

    static constexpr int ViewSize = BoardModel::ViewSize;
    static constexpr int Margin = 10;
    static const QColor Paper;

    // The view that each panel of a cross shows, panel 1 (or 7) first.
    static const std::array<View, 6> FirstAngle;
    static const std::array<View, 6> ThirdAngle;

    struct Sheet {
        QImage strip;    // 1200 x 100, view i at x = (i - 1) * 100
        QImage pictureA; // first object, first-angle symbol
        QImage pictureB; // second object, third-angle symbol
        // Pairs of view numbers (1 to 12) whose drawings are the same, dashes aside: a pupil
        // could not tell them apart.
        QList<QPair<int, int>> identicalViews;
    };

    // One object's share of a sheet: its six views in the order of its cross's panels, and its
    // picture; the editor keeps the one of an object that did not change.
    struct Cross {
        std::vector<Drawing> drawings;
        QImage views; // 600 x 100, the panels side by side
        QImage picture;
    };

    static Sheet make(const SolidModel& first, const SolidModel& second);
    static Sheet make(const Mesh& first, const Mesh& second);
    static Sheet make(const Cross& first, const Cross& second);
    // The first cross in first-angle placement, the second in third-angle. The views and the
    // picture are drawn side by side on the cores, in the workspace given (none: memory of
    // their own).
    static Cross crossOf(const Mesh& mesh, bool firstAngle);
    static Cross crossOf(const Mesh& mesh, bool firstAngle, Workspace& workspace);
    // Both crosses of a sheet, all their views and pictures side by side on the cores.
    static std::array<Cross, 2> crossesOf(const Mesh& first, const Mesh& second,
                                          Workspace& workspace);
    // The cross without its picture.
    static Cross viewsOf(const Mesh& mesh, bool firstAngle);
    // Pixels per model unit: the same for all six views of an object.
    static int scaleFor(const SolidModel& model);
    static int scaleFor(const Mesh& mesh);
    static Drawing drawingOf(const SolidModel& model, View view, int scale);
    // Where the model's (0, 0, 0) lands in a view's square: the object centred, on whole pixels.
    static QPointF originFor(const Mesh& mesh, View view, int scale);
    static Drawing drawingOf(const Mesh& mesh, View view, int scale);
    static QImage drawView(const SolidModel& model, View view, int scale);
    // Writes NAME.bmp, NAMEA.bmp and NAMEB.bmp into the folder, all three or none, the old ones
    // kept on failure; raises std::runtime_error or AppError.
    static void write(const Sheet& sheet, const QString& folder, const QString& name);
};
