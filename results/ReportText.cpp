/*
 * Splits a report into lines and picks out the five-line blocks, noting the numbers of the lines
 * that belong to none. looksLikeReport() only tests the first line with text, while read() tries a
 * block at each title and goes on line by line where there is none. The lines are views into the
 * caller's text, which must outlive them; the blocks hold copies.
 */
#include "results/ReportText.h"

#include <QRegularExpression>

#include <optional>

namespace {

// The report's first line ends with a blank that a mail client or an editor may have dropped.
const QString Title = QStringLiteral("Práctica de Revadiz Ivuvode");
const QString PupilPrefix = QStringLiteral("Alumno: ");
const QString GroupPrefix = QStringLiteral("Grupo : ");
const QString Rule(46, QLatin1Char('_'));
constexpr int BlockLines = 5;

bool isTitle(QStringView line) {
    return line.trimmed() == Title;
}

// The pattern in blockAt() lets through at most nine digits, which fit an int. 1000000 is still
// accepted, 1000001 is not.
std::optional<std::int32_t> count(const QString& digits) {
    bool ok = false;
    const int value = digits.toInt(&ok);
    if (!ok || value > ReportText::MaxViews)
        return std::nullopt;
    return value;
}

// The block whose title is lines[first], when the four lines after it are what the board writes.
std::optional<ReportBlock> blockAt(const QList<QStringView>& lines, qsizetype first) {
    if (first + BlockLines > lines.size())
        return std::nullopt;
    const QStringView pupil = lines[first + 1];
    const QStringView group = lines[first + 2];
    if (!pupil.startsWith(PupilPrefix) || !group.startsWith(GroupPrefix) ||
        lines[first + 3] != Rule)
        return std::nullopt;
    // "Aciertos: 18 de 20 (90 %)" gives right 18 and dealt 20; the percentage must be there but is
    // neither kept nor compared.
    static const QRegularExpression score(
        QStringLiteral("^Aciertos: (\\d{1,9}) de (\\d{1,9}) \\(\\d+ %\\)$"));
    const auto match = score.match(lines[first + 4].toString());
    if (!match.hasMatch())
        return std::nullopt;
    const auto right = count(match.captured(1));
    const auto dealt = count(match.captured(2));
    if (!right || !dealt)
        return std::nullopt;
    return ReportBlock{pupil.mid(PupilPrefix.size()).toString(),
                       group.mid(GroupPrefix.size()).toString(), *right, *dealt};
}

QList<QStringView> splitLines(QStringView text) {
    QList<QStringView> lines;
    // Empty lines are kept, so that an index plus one is the line's number in the file.
    for (QStringView line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines << line;
    }
    return lines;
}

} // namespace

bool ReportText::looksLikeReport(QStringView text) {
    for (const QStringView line : splitLines(text.left(4096)))
        if (!line.trimmed().isEmpty())
            return isTitle(line);
    return false;
}

ReportText::Reading ReportText::read(QStringView text) {
    const QList<QStringView> lines = splitLines(text);
    Reading reading;
    for (qsizetype i = 0; i < lines.size();) {
        const auto block = isTitle(lines[i]) ? blockAt(lines, i) : std::nullopt;
        if (block) {
            reading.blocks << *block;
            i += BlockLines;
            continue;
        }
        if (!lines[i].trimmed().isEmpty())
            reading.badLines << static_cast<int>(i + 1);
        // After a broken block only one line is passed, so a good block that starts within the
        // next four is still found.
        ++i;
    }
    return reading;
}
