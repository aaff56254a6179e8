/*
 * Draws the counts as rows of SVG text and rectangles, placed by the constants below. svg() finds
 * the largest count and bar() scales each row against it, so the longest bar has the full width
 * and the chart shows proportions, not a fixed scale. When all counts are 0 the rows are still
 * drawn, with bars of width 0.
 */
#include "results/MistakeChart.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Width = 720;
constexpr int LabelRight = 250; // labels end here, right-aligned
constexpr int BarLeft = 260;
constexpr int BarMaxWidth = 380;
constexpr int RowHeight = 32;
constexpr int BarHeight = 20;
constexpr int Margin = 10;

QString bar(Mistake mistake, qint64 count, qint64 most, int row) {
    const int top = Margin + row * RowHeight;
    const int textBase = top + BarHeight - 5;
    // The largest count gets 380 and the others their share: 3 of 4 gives 285, and its number is
    // then written at 260 + 285 + 8 = 553. The test keeps a chart without mistakes from dividing
    // by zero.
    const int width =
        most > 0
            ? static_cast<int>(std::lround(static_cast<double>(BarMaxWidth) *
                                           static_cast<double>(count) / static_cast<double>(most)))
            : 0;
    const QString label = Mistakes::label(mistake).toHtmlEscaped();
    // Each arg() fills the lowest marker left, so the calls must keep the order of the numbers.
    return QStringLiteral("<g class=\"fallo\" data-fallo=\"%1\" data-cuenta=\"%2\">"
                          "<title>%3: %2</title>"
                          "<text x=\"%4\" y=\"%5\" text-anchor=\"end\">%3</text>"
                          "<rect x=\"%6\" y=\"%7\" width=\"%8\" height=\"%9\" fill=\"#2f7d95\"/>"
                          "<text x=\"%10\" y=\"%5\">%2</text></g>\n")
        .arg(Mistakes::code(mistake))
        .arg(count)
        .arg(label)
        .arg(LabelRight)
        .arg(textBase)
        .arg(BarLeft)
        .arg(top)
        .arg(width)
        .arg(BarHeight)
        .arg(BarLeft + width + 8);
}

} // namespace

QString MistakeChart::svg(const std::array<qint64, Mistakes::Count>& counts) {
    const qint64 most = *std::max_element(counts.begin(), counts.end());
    const int height = 2 * Margin + Mistakes::Count * RowHeight;
    QString text = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                  "height=\"%2\" viewBox=\"0 0 %1 %2\" font-family=\"sans-serif\" "
                                  "font-size=\"14\" role=\"img\" "
                                  "aria-labelledby=\"titulo-fallos\">\n"
                                  "<title id=\"titulo-fallos\">Cuadros mal colocados por tipo de "
                                  "fallo</title>\n")
                       .arg(Width)
                       .arg(height);
    // The same number serves as enum value, index and row, so Mistake has to count from 0 without
    // gaps.
    for (int kind = 0; kind < Mistakes::Count; ++kind)
        text += bar(static_cast<Mistake>(kind), counts[static_cast<std::size_t>(kind)], most, kind);
    return text + QStringLiteral("</svg>\n");
}
