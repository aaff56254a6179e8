/*
 * Collects the run's rows in memory and writes them out whole, to the history and to a folder for
 * the mail. Both writers format the rows afresh through lines(), so names changed by nameUnsent()
 * reach the next write. The count sent_ divides the list: rows before it keep their names.
 */
#include "board/RunRecord.h"

#include "platform/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

QString newRunIdentifier() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

// history_ is built from run_, so run_ must stay declared before it in the class.
RunRecord::RunRecord() : run_(newRunIdentifier()), history_(QLatin1Char(',') + run_) {}

void RunRecord::add(ResultsRow row) {
    row.run = run_;
    rows_ << row;
}

void RunRecord::nameUnsent(const QString& pupil, const QString& group) {
    // With five rows of which three were sent, sent_ is 3 and only indexes 3 and 4 are renamed.
    for (qsizetype i = sent_; i < rows_.size(); ++i) {
        rows_[i].pupil = pupil;
        rows_[i].group = group;
    }
}

QStringList RunRecord::lines() const {
    QStringList result;
    for (const ResultsRow& row : rows_)
        result << ResultsRecord::format(row);
    return result;
}

void RunRecord::writeHistory(const QString& path) {
    history_.setLines(lines());
    history_.write(path, ResultsRecord::header());
}

QString RunRecord::writeForMail(const QString& folder, const QString& reportPath) const {
    removeOldRunFolders(folder);
    QDir().mkpath(folder);
    QFile report(reportPath);
    if (report.open(QIODevice::ReadOnly))
        SafeFile::write(QDir(folder).filePath(QFileInfo(reportPath).fileName()), report.readAll());
    // Without rows the report's copy is still in the folder, but there is no path to return.
    if (rows_.isEmpty())
        return {};
    const QString path = QDir(folder).filePath(ResultsRecord::FileName);
    const QString text =
        (QStringList{ResultsRecord::header()} + lines()).join(QStringLiteral("\r\n"));
    // The join puts line ends only between lines; this adds the one after the last row.
    SafeFile::write(path, (text + QStringLiteral("\r\n")).toUtf8());
    return path;
}

void RunRecord::removeOldRunFolders(const QString& folder) {
    const QFileInfo self(folder);
    const QDateTime monthAgo = QDateTime::currentDateTime().addDays(-30);
    // Searches the parent of this run's folder, where the other runs lie side by side. Links are
    // left out, so the recursive removal starts only from real folders.
    const QFileInfoList runs =
        self.dir().entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& run : runs) {
        // Only folders named as runs are, never anything a pupil put there.
        if (run.fileName() != self.fileName() && !QUuid::fromString(run.fileName()).isNull() &&
            run.lastModified() < monthAgo)
            QDir(run.filePath()).removeRecursively();
    }
}
