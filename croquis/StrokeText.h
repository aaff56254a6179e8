#pragma once

#include "Stroke.h"

#include <QString>

#include <stdexcept>
#include <vector>

// Drawings as text, one line per stroke: "x1 y1 x2 y2 visible|oculta", in cells of the model
// (decimals with a point or a comma), blank lines and "#" comments allowed.
namespace StrokeText {

// Coordinates beyond this many cells from the box are no drawing of a model of a few cells.
constexpr int Farthest = 1000;

// A line of the text that is no stroke, with its number (from 1).
class Error : public std::runtime_error {
public:
    Error(int line, const QString& message);
    int line() const { return line_; }
    const QString& message() const { return message_; }
    // "línea N: message".
    QString describe() const;

private:
    int line_;
    QString message_;
};

// Raises Error for the first line that is not a stroke.
std::vector<Stroke> parse(const QString& text);
QString format(const Stroke& stroke);
// "2", "2.5", "-0.25": no more digits than the value has.
QString number(std::int64_t thousandths);
QString kindWord(Stroke::Kind kind);

} // namespace StrokeText
