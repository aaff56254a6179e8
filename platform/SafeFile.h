#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Writes files whole or not at all: a failure leaves the old files as they were and raises an
// AppError that names the file and tells the reason in Spanish.
class SafeFile {
public:
    struct Content {
        QString path;
        QByteArray bytes;
    };

    static void write(const QString& path, const QByteArray& bytes);
    // Every file is written out completely before any of them replaces its old one.
    static void writeAll(const QList<Content>& files);

    // Removes what an interrupted save of the file left beside it: QSaveFile's temporary copies,
    // named as the file plus a dot and six random letters and digits. Every write does it first.
    static void removeLeftovers(const QString& path);
    // The same for every file of a folder whose name ends in one of the extensions ("txt").
    static void removeLeftoversIn(const QString& folder, const QStringList& extensions);

    // What was being done when the error came: a few reasons read differently for each.
    enum class Access { Read, Write };
    // The reason for a system error number in Spanish; the system's own words for a rare one.
    static QString reason(int errorNumber, Access access = Access::Write);
};
