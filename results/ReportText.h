#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>

// One five-line block of result.txt: who pressed "Enviar" and the run's score at that moment.
struct ReportBlock {
    QString pupil;
    QString group;
    std::int32_t right = 0;
    std::int32_t dealt = 0;

    friend bool operator==(const ReportBlock&, const ReportBlock&) = default;
};

// Reads back the report that the board writes to result.txt, block by block.
class ReportText {
public:
    // A score above this is not a pupil's run but a damaged or forged line.
    static constexpr std::int32_t MaxViews = 1000000;

    struct Reading {
        QList<ReportBlock> blocks; // in the file's order
        QList<int> badLines;       // 1-based numbers of lines that begin no block
    };

    // Whether a text begins as the report does; blank lines before it are allowed.
    static bool looksLikeReport(QStringView text);
    static Reading read(QStringView text);
};
