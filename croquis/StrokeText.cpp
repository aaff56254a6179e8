/*
 * Converts strokes to and from lines of text, with coordinates in cells outside and in whole
 * thousandths inside. parse cuts the text into fields and strokeOf checks them, throwing an Error
 * with the line's number at the first fault; format writes what parse accepts.
 */
#include "StrokeText.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

const QString kVisible = QStringLiteral("visible");
const QString kHidden = QStringLiteral("oculta");

std::optional<std::int64_t> coordinate(QString field) {
    static const QRegularExpression form(QStringLiteral("^[+-]?(\\d+([.]\\d*)?|[.]\\d+)$"));
    // A decimal comma counts as a point, so "0,5" is half a cell.
    field.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!form.match(field).hasMatch())
        return std::nullopt;
    const double cells = field.toDouble();
    // The bound is checked before the number is scaled and rounded to an integer.
    if (std::abs(cells) > StrokeText::Farthest)
        return std::nullopt;
    // Rounded to the nearest thousandth: 0.3333 cells become 333.
    return std::int64_t(std::llround(cells * double(Stroke::Unit)));
}

Stroke strokeOf(const QStringList& fields, int line) {
    using E = StrokeText::Error;
    if (fields.size() != 5)
        throw E(line, QStringLiteral("se esperaban cinco campos, «x1 y1 x2 y2 visible|oculta», "
                                     "y hay %1")
                          .arg(fields.size()));
    std::int64_t values[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = coordinate(fields[i]);
        if (!value)
            throw E(line, QStringLiteral("«%1» no es una coordenada: se espera un número de "
                                         "celdas entre -%2 y %2")
                              .arg(fields[i].left(30))
                              .arg(StrokeText::Farthest));
        values[i] = *value;
    }
    const QString kind = fields[4].toLower();
    if (kind != kVisible && kind != kHidden)
        throw E(line, QStringLiteral("«%1» no es un tipo de línea: se espera «visible» u «oculta»")
                          .arg(fields[4].left(30)));
    const Stroke stroke{{values[0], values[1]},
                        {values[2], values[3]},
                        kind == kVisible ? Stroke::Kind::Visible : Stroke::Kind::Hidden};
    // Compared after rounding, so ends at 0.0001 and 0.0002 cells also count as one point.
    if (stroke.a == stroke.b)
        throw E(line, QStringLiteral("los dos extremos del trazo son el mismo punto"));
    return stroke;
}

} // namespace

StrokeText::Error::Error(int line, const QString& message)
    : std::runtime_error(message.toStdString()), line_(line), message_(message) {}

QString StrokeText::Error::describe() const {
    // The message goes in last, so a percent sign quoted from the user's text is not taken for a
    // marker.
    return QStringLiteral("línea %1: %2").arg(line_).arg(message_);
}

std::vector<Stroke> StrokeText::parse(const QString& text) {
    std::vector<Stroke> strokes;
    const QStringList lines = text.split(QLatin1Char('\n'));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Blank and comment lines stay in the list, so i + 1 is the number an editor shows.
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (const auto hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        // The blanks include a carriage return, so files with Windows line ends read the same.
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        if (!fields.isEmpty())
            strokes.push_back(strokeOf(fields, i + 1));
    }
    return strokes;
}

QString StrokeText::number(std::int64_t thousandths) {
    const std::int64_t whole = std::abs(thousandths) / Stroke::Unit;
    const std::int64_t part = std::abs(thousandths) % Stroke::Unit;
    // The sign is written apart because the whole part can be zero: -500 gives "-0.5".
    QString text = (thousandths < 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
    if (part == 0)
        return text;
    // Padded to three digits before the trailing zeros go, or 1050 would come out as "1.5" and not
    // "1.05". The loop stops because part is not zero.
    QString digits = QStringLiteral("%1").arg(part, 3, 10, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return text + QLatin1Char('.') + digits;
}

QString StrokeText::kindWord(Stroke::Kind kind) {
    return kind == Stroke::Kind::Visible ? kVisible : kHidden;
}

QString StrokeText::format(const Stroke& stroke) {
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(number(stroke.a.x), number(stroke.a.y), number(stroke.b.x), number(stroke.b.y),
             kindWord(stroke.kind));
}
