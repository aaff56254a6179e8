/*
 * Reads files and folders into book_ and tells through warn_ what could not be used. read() leads
 * to a folder walk or to readFile(), which judges by the first bytes whether it has an mbox, a
 * loose results file or a single mail. Loose files and attachments then meet in readRecord(),
 * readDrawings() and readReport(). A source is added to book_ before its contents, because records
 * and reports are handed over with the number that addSource() returns. Paths to leave out must be
 * given to passOver() before their folder is read.
 */
#include "results/ResultsCollector.h"

#include "model/DrawingRecord.h"
#include "model/ResultsRecord.h"
#include "results/ClassBook.h"
#include "results/ReportText.h"
#include "results/TextCharset.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace {

const QString ReportFileName = QStringLiteral("result.txt");
// The pupils' program puts its name in the subject of every mail it composes.
const QString ProgramName = QStringLiteral("Revadiz Ivuvode");
constexpr int NamedRanges = 8;
// How a file is read is decided from this many bytes at most, so a longer first line is judged by
// its beginning.
constexpr qint64 HeadBytes = 4096;

// Thunderbird's index beside each mbox file.
bool isMailIndex(const QString& path) {
    return path.endsWith(QStringLiteral(".msf"), Qt::CaseInsensitive);
}

// The byte order mark has to go, or the header tests, which compare from the first byte, would
// fail. A carriage return at the end stays, which does not matter to those tests. Text without a
// line break is taken as one line.
QByteArray firstLine(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n');
    QByteArray line = end < 0 ? bytes : bytes.first(end);
    if (line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    return line;
}

// A record is known by its first columns, whatever columns later versions may add.
bool isRecordHeader(const QByteArray& line) {
    // The comma at the end makes the fourth name match whole: for columns a, b, c and d, a line
    // "a,b,c,d2," is refused.
    static const QByteArray start =
        ResultsRecord::columns().mid(0, 4).join(QLatin1Char(',')).toLatin1() + ',';
    return line.startsWith(start);
}

// The drawing program's record, by its first columns too.
bool isDrawingHeader(const QByteArray& line) {
    static const QByteArray start =
        DrawingRecord::columns().mid(0, 4).join(QLatin1Char(',')).toLatin1() + ',';
    return line.startsWith(start);
}

bool isReportStart(const QByteArray& bytes) {
    // Trimming first drops blank lines at the top, so that the first line is one with text.
    return ReportText::looksLikeReport(
        QString::fromUtf8(TextCharset::toUtf8(firstLine(bytes.trimmed()))));
}

// The views point into the text, which must outlive them. Blank lines are kept, as callers work
// out line numbers from positions: "a", a blank line and "b" give three items. A line break at the
// very end adds no item.
QList<QByteArrayView> lines(const QByteArray& text) {
    QList<QByteArrayView> result;
    for (QByteArrayView rest(text); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        result << line;
    }
    return result;
}

// Asks the file system for the plainer reasons first, a missing file and then a missing
// permission, and uses the error of the failed opening only after those.
QString unreadable(const QString& path, const QFile& file) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no existe");
    if (!info.isReadable())
        return QStringLiteral("no tiene permiso para leerlo");
    // Qt keeps no error number; its own words would be English.
    return file.error() == QFileDevice::ReadError
               ? QStringLiteral("no se puede leer: falla la lectura del disco")
               : QStringLiteral("no se puede abrir");
}

// "correo 4", "correos 1, 3-5, 9...": the first ranges of mail numbers in increasing order.
QString numberRanges(const QString& noun, const QList<int>& numbers) {
    QStringList ranges;
    // Goes on to one range more than will be shown, since only a ninth range proves that something
    // is left out. The ninth then gives way to the ellipsis: 1, 3, 5 and so on up to 17 shows 1 to
    // 15 and "…".
    for (qsizetype i = 0; i < numbers.size() && ranges.size() <= NamedRanges;) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        ranges << (j == i ? QString::number(numbers[i])
                          : QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]));
        i = j + 1;
    }
    if (ranges.size() > NamedRanges) {
        ranges.removeLast();
        ranges << QStringLiteral("…");
    }
    // The plural follows the count of numbers, not of ranges: 3, 4 and 5 make one range but still
    // "correos 3-5".
    return (numbers.size() == 1 ? noun : noun + QLatin1Char('s')) + QLatin1Char(' ') +
           ranges.join(QStringLiteral(", "));
}

} // namespace

void ResultsCollector::passOver(const QString& path) {
    // Kept as an absolute path so that a relative spelling matches what the folder walk finds.
    // Only that walk looks here: a file given to read() by its own path is read all the same.
    passedOver_.insert(QFileInfo(path).absoluteFilePath());
}

void ResultsCollector::read(const QString& path) {
    // A path that does not exist is no folder, so it goes to readFile(), which gives the reason.
    if (QFileInfo(path).isDir())
        readFolder(path);
    else
        readFile(path);
}

void ResultsCollector::readFolder(const QString& path) {
    // Without this test an unreadable folder would just yield no files, and nobody would be told.
    if (!QFileInfo(path).isReadable()) {
        warn_(QStringLiteral("%1: no tiene permiso para leer la carpeta").arg(path));
        return;
    }
    QStringList files;
    for (QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        if (!isMailIndex(file) && !passedOver_.contains(QFileInfo(file).absoluteFilePath()))
            files << file;
    }
    // Warnings in the same order on every run.
    std::sort(files.begin(), files.end());
    for (const QString& file : files)
        readFile(file);
}

void ResultsCollector::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn_(QStringLiteral("%1: %2").arg(path, unreadable(path, file)));
        return;
    }
    // Peeking leaves the position at the start, so readLoose() can still read the whole file from
    // this same object. readMail() gets only the path.
    const QByteArray head = file.peek(HeadBytes);
    // The space matters: an mbox begins with a "From " line, while a single mail may begin with a
    // "From:" header. Whatever fits none of the tests is tried as a mail, and readMail() warns if
    // it is not one.
    if (head.startsWith("From "))
        readMail(path, MailReader::Format::Mbox);
    else if (isRecordHeader(firstLine(head)) || isDrawingHeader(firstLine(head)) ||
             isReportStart(head))
        readLoose(path, file);
    else
        readMail(path, MailReader::Format::Message);
}

void ResultsCollector::readLoose(const QString& path, QFile& file) {
    // The size is tested before readAll(), which would take the whole file into memory.
    if (file.size() > MaxFileBytes) {
        warn_(QStringLiteral("%1: ocupa más de %2 MB; no es un archivo de resultados")
                  .arg(path)
                  .arg(MaxFileBytes / (1024 * 1024)));
        return;
    }
    const QByteArray text = TextCharset::toUtf8(file.readAll());
    const QFileInfo info(path);
    // The empty last field is the sendId, which makes ReportRuns place this source after every
    // dated mail.
    const int source = book_.addSource({path, info.fileName(), info.lastModified(), {}});
    // The kind is judged again, now on the converted text. What is neither record goes to
    // readReport(), which warns by itself when it is no report either.
    if (isRecordHeader(firstLine(text)))
        readRecord(path, text, source, std::nullopt);
    else if (isDrawingHeader(firstLine(text)))
        readDrawings(path, text);
    else if (const auto reading = readReport(path, text))
        countReport(path, *reading, source);
}

void ResultsCollector::readMail(const QString& path, MailReader::Format format) {
    const bool mbox = format == MailReader::Format::Mbox;
    const QString name = QFileInfo(path).fileName();
    QList<MailMessage> without;
    bool found = false;
    const auto outcome = MailReader::read(
        path, format, {ResultsRecord::FileName, ReportFileName, DrawingRecord::FileName},
        [&](const MailMessage& message) {
            const QString number = QStringLiteral(", correo %1").arg(message.number);
            const bool carried =
                readMessage(mbox ? path + number : path, mbox ? name + number : name, message);
            found = found || carried;
            // Only the number and the subject are kept, enough for the warnings. These wait for
            // the end of the file, as their wording depends on whether another mail had results.
            if (!carried)
                without << MailMessage{message.number, false, message.subject, {}, {}};
        });
    // At most one of these warnings is given, the most basic first. The one for a file cut short
    // is separate and may follow it.
    if (!outcome.openError.isEmpty())
        warn_(QStringLiteral("%1: no se puede leer (%2)").arg(path, outcome.openError));
    else if (outcome.messages == 0)
        warn_(QStringLiteral("%1: no es un correo ni un archivo de resultados").arg(path));
    else if (!mbox && !found)
        warn_(QStringLiteral("%1: el correo no lleva resultados").arg(path));
    else if (mbox)
        warnMailsWithout(path, without, found);
    if (outcome.cutShort)
        warn_(QStringLiteral("%1: después del correo %2 no se puede leer más")
                  .arg(path)
                  .arg(outcome.messages));
}

// Tells whether the mail carried anything asked for. An attachment that was too big counts, so
// that a mail already warned about is not also listed as having no results.
bool ResultsCollector::readMessage(const QString& where, const QString& mark,
                                   const MailMessage& message) {
    for (const QString& name : message.oversized)
        warn_(QStringLiteral("%1, %2: ocupa más de %3 MB; no es un archivo de resultados")
                  .arg(where, name)
                  .arg(MailReader::MaxAttachmentBytes / (1024 * 1024)));
    if (message.attachments.isEmpty())
        return !message.oversized.isEmpty();
    // Comes after the test for attachments, so a damaged mail without any gives no warning of
    // damage.
    if (message.damaged)
        warn_(QStringLiteral("%1: el correo está dañado o cortado; se lee lo que se puede")
                  .arg(where));
    // Grouped by the mail that holds them, so that a report gives its name only to records sent in
    // the same mail. The map's order puts the mail itself, number 0, before those inside it.
    QMap<int, QList<MailAttachment>> byMail;
    for (const MailAttachment& attachment : message.attachments)
        byMail[attachment.message] << attachment;
    for (const QList<MailAttachment>& attachments : std::as_const(byMail)) {
        const MailAttachment& first = attachments.first();
        // With neither a Message-ID nor a valid date the sendId stays empty, and the attachments
        // are treated like a loose file.
        const QString sendId = !first.messageId.isEmpty() ? first.messageId
                               : first.sent.isValid()     ? first.sent.toString(Qt::ISODate)
                                                          : QString();
        readAttachments(where, {where, mark, first.sent, sendId}, attachments);
    }
    return true;
}

// The order of steps counts. Reports are read first because their last block goes along with the
// records, but they are counted last, and only if no record was accepted: the record then stands
// for the whole mail.
void ResultsCollector::readAttachments(const QString& where, const ResultSource& source,
                                       const QList<MailAttachment>& attachments) {
    const int id = book_.addSource(source);
    const auto named = [&](const MailAttachment& attachment) {
        return where + QStringLiteral(", ") + attachment.fileName;
    };
    const auto utf8 = [](const MailAttachment& attachment) {
        return TextCharset::toUtf8(attachment.content, attachment.charset);
    };
    QList<std::pair<QString, ReportText::Reading>> reports;
    for (const MailAttachment& attachment : attachments)
        if (attachment.fileName.compare(ReportFileName, Qt::CaseInsensitive) == 0)
            if (const auto reading = readReport(named(attachment), utf8(attachment)))
                reports << std::pair(named(attachment), *reading);
    // The last block of the last report says who sent this mail and with what score. It stays
    // unset when that report has no blocks, even if an earlier one has some.
    std::optional<ReportBlock> sentWith;
    if (!reports.isEmpty() && !reports.last().second.blocks.isEmpty())
        sentWith = reports.last().second.blocks.last();
    // The drawing program's record goes beside either; it holds nothing the others hold.
    for (const MailAttachment& attachment : attachments)
        if (attachment.fileName.compare(DrawingRecord::FileName, Qt::CaseInsensitive) == 0)
            readDrawings(named(attachment), utf8(attachment));
    bool recorded = false;
    // readRecord() stands before the "||" so that it runs for every record; the other way round,
    // the first success would skip the rest.
    for (const MailAttachment& attachment : attachments)
        if (attachment.fileName.compare(ResultsRecord::FileName, Qt::CaseInsensitive) == 0)
            recorded = readRecord(named(attachment), utf8(attachment), id, sentWith) || recorded;
    if (!recorded)
        for (const auto& [name, reading] : std::as_const(reports))
            countReport(name, reading, id);
}

void ResultsCollector::readDrawings(const QString& where, const QByteArray& utf8) {
    const QList<QByteArrayView> all = lines(utf8);
    const auto header = std::find_if(all.begin(), all.end(),
                                     [](QByteArrayView line) { return !line.trimmed().isEmpty(); });
    if (header == all.end() || !isDrawingHeader(firstLine(header->toByteArray()))) {
        warn_(QStringLiteral("%1: no es un registro de croquis").arg(where));
        return;
    }
    const qsizetype first = header - all.begin() + 1;
    QList<int> bad;
    for (const qsizetype line : book_.addDrawings(all.mid(first)))
        bad << static_cast<int>(first + line + 1);
    warnBadLines(where, bad, QStringLiteral("no es una fila del registro de croquis"));
}

// Gives true once the header is recognised, even if every row below it is bad. readAttachments()
// then leaves the report uncounted.
bool ResultsCollector::readRecord(const QString& where, const QByteArray& utf8, int source,
                                  const std::optional<ReportBlock>& sentWith) {
    const QList<QByteArrayView> all = lines(utf8);
    const auto header = std::find_if(all.begin(), all.end(),
                                     [](QByteArrayView line) { return !line.trimmed().isEmpty(); });
    // The header line goes through firstLine() again to lose a byte order mark.
    if (header == all.end() || !isRecordHeader(firstLine(header->toByteArray()))) {
        warn_(QStringLiteral("%1: no es un registro de resultados").arg(where));
        return false;
    }
    const qsizetype first = header - all.begin() + 1;
    QList<int> bad;
    for (const qsizetype line : book_.addRecord(all.mid(first), source, sentWith))
        bad << static_cast<int>(first + line + 1);
    warnBadLines(where, bad, QStringLiteral("no es una fila del registro"));
    return true;
}

// Warns only when the text is no report at all. Bad lines inside one are left to countReport(), so
// a report passed over in favour of a record causes no warnings about its lines.
std::optional<ReportText::Reading> ResultsCollector::readReport(const QString& where,
                                                                const QByteArray& utf8) {
    const QString text = QString::fromUtf8(utf8);
    if (!ReportText::looksLikeReport(text)) {
        warn_(QStringLiteral("%1: no es un informe de resultados").arg(where));
        return std::nullopt;
    }
    return ReportText::read(text);
}

void ResultsCollector::countReport(const QString& where, const ReportText::Reading& reading,
                                   int source) {
    warnBadLines(where, reading.badLines, QStringLiteral("no es parte de un bloque del informe"));
    book_.addReport(reading.blocks, source);
}

// A mail whose subject names the program was expected to bring results, so it gets a warning of
// its own; the others share one. If 2, 3 and 7 are such others, the shared one ends in "correos
// 2-3, 7".
void ResultsCollector::warnMailsWithout(const QString& path, const QList<MailMessage>& mails,
                                        bool anyResult) {
    QList<int> others;
    for (const MailMessage& mail : mails) {
        if (mail.subject.contains(ProgramName, Qt::CaseInsensitive))
            warn_(QStringLiteral("%1, correo %2 («%3»): el correo no lleva resultados")
                      .arg(path)
                      .arg(mail.number)
                      .arg(mail.subject.simplified()));
        else
            others << mail.number;
    }
    if (others.isEmpty())
        return;
    // Equal sizes mean that no mail was named above, so the short sentence covers the whole file
    // without contradicting an earlier warning.
    if (!anyResult && others.size() == mails.size())
        warn_(QStringLiteral("%1: ningún correo lleva resultados").arg(path));
    else
        warn_(QStringLiteral("%1: %2 sin resultados, que no son de Revadiz Ivuvode (%3)")
                  .arg(path,
                       others.size() == 1 ? QStringLiteral("1 correo")
                                          : QStringLiteral("%1 correos").arg(others.size()),
                       numberRanges(QStringLiteral("correo"), others)));
}

// Names the first NamedBadLines lines one by one and gives only a count for the rest, so that a
// file full of bad lines cannot flood the warnings.
void ResultsCollector::warnBadLines(const QString& where, const QList<int>& lines,
                                    const QString& what) {
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), NamedBadLines); ++i)
        warn_(QStringLiteral("%1, línea %2: %3; se salta").arg(where).arg(lines[i]).arg(what));
    if (lines.size() > NamedBadLines)
        warn_(QStringLiteral("%1: %2 líneas más no válidas; se saltan")
                  .arg(where)
                  .arg(lines.size() - NamedBadLines));
}
