#pragma once

#include "sheets/SheetMaker.h"

#include <QWidget>

#include <optional>

// The sheet as the pupil sees it on the board, scaled to the room it has: the two pictures and
// the twelve views on the target panels of the two crosses, panel k at BoardModel::posPaneles(k),
// each numbered as the board numbers it, twin views outlined.
class SheetPreview : public QWidget {
    Q_OBJECT

public:
    explicit SheetPreview(QWidget* parent = nullptr);
    void setSheet(std::optional<SheetMaker::Sheet> sheet);
    // The pairs of views outlined as twins, numbered 1 to 12.
    void setTwins(const QList<QPair<int, int>>& twins);
    const std::optional<SheetMaker::Sheet>& sheet() const { return sheet_; }
    const QList<QPair<int, int>>& twins() const { return twins_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintNumbers(QPainter& painter);

    std::optional<SheetMaker::Sheet> sheet_;
    QList<QPair<int, int>> twins_;
};
