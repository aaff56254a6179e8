/*
 * Compares two sets of lines and reports where they agree and differ. grade walks both sets by
 * carrier, gradeLine handles one carrier at a time, and piecesOf cuts that line into stretches,
 * each with a verdict that becomes a mark. Marks therefore describe stretches, while the line
 * counts refer to whole spans of the solution, so the two need not match in number.
 */
#include "Grader.h"

#include <algorithm>
#include <optional>

namespace {

using Line = LineWork::Line;
using Span = LineWork::Span;
using Kind = Stroke::Kind;
using Verdict = Grader::Verdict;

// The kind a line's spans give to the stretch from `from` on, or nothing where none lies.
std::optional<Kind> kindAt(const std::vector<Span>& spans, std::int64_t from, std::size_t& next) {
    // The cursor only moves forward, so calls must come with rising `from` values and the spans
    // must be in order. A span ending exactly at `from` is passed over: with spans 0-4 and 4-10,
    // asking at 4 finds the second.
    while (next < spans.size() && spans[next].to <= from)
        ++next;
    if (next < spans.size() && spans[next].from <= from)
        return spans[next].kind;
    return std::nullopt;
}

struct Piece {
    Span span;
    Verdict verdict;
};

std::optional<Piece> pieceOf(std::optional<Kind> wanted, std::optional<Kind> drawn,
                             std::int64_t from, std::int64_t to) {
    if (!wanted && !drawn)
        return std::nullopt;
    if (!drawn)
        return Piece{{from, to, *wanted}, Verdict::Missing};
    if (!wanted)
        return Piece{{from, to, *drawn}, Verdict::Extra};
    // When both sides have a line the piece takes the wanted kind, which sentenceFor relies on to
    // say how the edge should be drawn.
    return Piece{{from, to, *wanted}, *wanted == *drawn ? Verdict::Right : Verdict::WrongKind};
}

bool continues(const Piece& last, const Piece& next) {
    return last.verdict == next.verdict && last.span.kind == next.span.kind &&
           last.span.to == next.span.from;
}

// The stretches of one line between every end of either side, like ones joined.
std::vector<Piece> piecesOf(const std::vector<Span>& wanted, const std::vector<Span>& drawn) {
    // Since every end of either side is a cut, the kinds cannot change inside a stretch and
    // looking at its start is enough. Wanted 0-10 against drawn 0-6 and 8-12, all visible, gives
    // right 0-6, missing 6-8, right 8-10 and extra 10-12.
    std::vector<std::int64_t> ends;
    for (const auto* spans : {&wanted, &drawn}) {
        for (const Span& s : *spans) {
            ends.push_back(s.from);
            ends.push_back(s.to);
        }
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    std::vector<Piece> pieces;
    std::size_t nextWanted = 0, nextDrawn = 0;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const auto piece = pieceOf(kindAt(wanted, ends[i], nextWanted),
                                   kindAt(drawn, ends[i], nextDrawn), ends[i], ends[i + 1]);
        if (!piece)
            continue;
        // Joining keeps a line drawn in two touching parts from giving two marks.
        if (!pieces.empty() && continues(pieces.back(), *piece))
            pieces.back().span.to = piece->span.to;
        else
            pieces.push_back(*piece);
    }
    return pieces;
}

// Whether a span of the view is drawn whole, and with its kind.
bool drawnWhole(const Span& span, const std::vector<Piece>& pieces) {
    // The comparisons are strict, so a piece that only touches the span's end does not count
    // against it.
    return std::none_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
        return p.span.from < span.to && p.span.to > span.from && p.verdict != Verdict::Right &&
               p.verdict != Verdict::Extra;
    });
}

void gradeLine(const LineWork::Carrier& carrier, const std::vector<Span>& wanted,
               const std::vector<Span>& drawn, Grader::Grade& grade) {
    const std::vector<Piece> pieces = piecesOf(wanted, drawn);
    for (const Piece& p : pieces)
        grade.marks.push_back({p.verdict, LineWork::strokeOf(carrier, p.span)});
    // Each wanted span counts as one line, right or not at all. Wanted 0-10 drawn as 0-12 is still
    // a right line, but the extra 10-12 keeps the grade from being correct.
    grade.linesNeeded += int(wanted.size());
    grade.linesRight += int(std::count_if(wanted.begin(), wanted.end(),
                                          [&](const Span& s) { return drawnWhole(s, pieces); }));
}

} // namespace

bool Grader::Grade::correct() const {
    // With no marks this is true, so an empty drawing of an empty solution is correct.
    return std::all_of(marks.begin(), marks.end(),
                       [](const Mark& m) { return m.verdict == Verdict::Right; });
}

std::vector<Grader::Mark> Grader::Grade::differences() const {
    std::vector<Mark> result;
    std::copy_if(marks.begin(), marks.end(), std::back_inserter(result),
                 [](const Mark& m) { return m.verdict != Verdict::Right; });
    return result;
}

Grader::Grade Grader::grade(const LineWork& solution, const LineWork& drawing) {
    Grade grade;
    const std::vector<Line>& wanted = solution.lines();
    const std::vector<Line>& drawn = drawing.lines();
    const std::vector<Span> none;
    auto w = wanted.begin();
    auto d = drawn.begin();
    while (w != wanted.end() || d != drawn.end()) {
        // A merge of two lists that must be sorted by carrier. The lower carrier is taken alone
        // and compared with no spans, equal ones are taken together. Wanted on carriers 1 and 3
        // and drawn on 2 and 3 gives 1 missing, 2 extra, then 3 compared. The end checks come
        // before each dereference, and at least one side advances in every round.
        const bool takeWanted = d == drawn.end() || (w != wanted.end() && w->carrier <= d->carrier);
        const bool takeDrawn = w == wanted.end() || (d != drawn.end() && d->carrier <= w->carrier);
        const LineWork::Carrier& carrier = takeWanted ? w->carrier : d->carrier;
        gradeLine(carrier, takeWanted ? w->spans : none, takeDrawn ? d->spans : none, grade);
        if (takeWanted)
            ++w;
        if (takeDrawn)
            ++d;
    }
    return grade;
}
