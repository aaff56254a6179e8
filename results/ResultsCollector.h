#pragma once

#include "results/MailReader.h"
#include "results/ReportText.h"
#include "results/ResultSource.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class ClassBook;

// Reads what the teacher received into the mark book: saved mails (.eml files and mbox files,
// as desktop mail clients keep them), and loose results records and result.txt files; folders
// are walked. What cannot be read is reported in one line and passed over.
//
// A mail that carries a results record also carries that run's result.txt, which the record
// already holds in detail: its result.txt is not counted, but names the record's rows that came
// without a name. In an mbox, a mail of the pupils' program without results is named in a
// warning, and the other mails without results in one line.
class ResultsCollector {
public:
    // Gets one line of Spanish that names the file, and the mail and line where there is one.
    using Warn = std::function<void(const QString&)>;

    ResultsCollector(ClassBook& book, Warn warn) : book_(book), warn_(std::move(warn)) {}

    // A file, or every file under a folder.
    void read(const QString& path);
    // A file that walking a folder passes over without a word, such as the tool's own output.
    void passOver(const QString& path);

    static constexpr qint64 MaxFileBytes = MailReader::MaxAttachmentBytes;
    // Bad lines named one by one in a file before the rest are only counted.
    static constexpr int NamedBadLines = 5;

private:
    void readFolder(const QString& path);
    void readFile(const QString& path);
    void readMail(const QString& path, MailReader::Format format);
    // Whether the mail carried results, readable or not.
    bool readMessage(const QString& where, const QString& mark, const MailMessage& message);
    // The attachments of one mail: its results record, or its reports when no record is read.
    void readAttachments(const QString& where, const ResultSource& source,
                         const QList<MailAttachment>& attachments);
    void readLoose(const QString& path, QFile& file);
    // Whether the text is a results record, which is then counted.
    bool readRecord(const QString& where, const QByteArray& utf8, int source,
                    const std::optional<ReportBlock>& sentWith);
    // The report's blocks when the text is one; its faults are told when it is counted.
    std::optional<ReportText::Reading> readReport(const QString& where, const QByteArray& utf8);
    void countReport(const QString& where, const ReportText::Reading& reading, int source);
    void warnMailsWithout(const QString& path, const QList<MailMessage>& mails, bool anyResult);
    // The drawing program's record, counted beside the others.
    void readDrawings(const QString& where, const QByteArray& utf8);
    void warnBadLines(const QString& where, const QList<int>& lines, const QString& what);

    ClassBook& book_;
    Warn warn_;
    QSet<QString> passedOver_;
};
