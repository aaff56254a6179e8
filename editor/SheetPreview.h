#pragma once

#include "sheets/SheetMaker.h"

#include <QWidget>

#include <optional>

// The sheet as the pupil sees it on the board, scaled down: the two pictures and the twelve
// views on the target panels of the two crosses, panel k at BoardModel::posPaneles(k).
class SheetPreview : public QWidget {
    Q_OBJECT

public:
    static constexpr double Scale = 0.6;

    explicit SheetPreview(QWidget* parent = nullptr);
    void setSheet(std::optional<SheetMaker::Sheet> sheet);
    const std::optional<SheetMaker::Sheet>& sheet() const { return sheet_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SheetMaker::Sheet> sheet_;
};
