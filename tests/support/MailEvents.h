/*
 * Turns the callbacks of a TQuorMail into lines that a test can compare in the order they came,
 * with one helper that puts a file in a temporary folder and one that reads an option's value from
 * recorded arguments.
 */
#pragma once

#include "controls/QuorEmail.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// The events of one Send of the mail sender, as readable lines.
struct EventLog {
    // The handlers keep a pointer to this log, so it must stay in place for as long as the mail
    // object may call them.
    explicit EventLog(TQuorMail& mail) {
        mail.OnBeginDocument = [this](TQuorMail*, const QString& doc) { lines << "begin " + doc; };
        mail.OnEndDocument = [this](TQuorMail*, const QString& doc) { lines << "end " + doc; };
        mail.OnCancelSend = [this](TQuorMail*, const QString& doc) { lines << "cancel " + doc; };
        mail.OnUnconfirmedSend = [this](TQuorMail*, const QString& doc) {
            lines << "unconfirmed " + doc;
        };
        mail.OnFileNotExists = [this](TQuorMail*, const QString& doc) {
            lines << "missing " + doc;
        };
        mail.OnErrorSend = [this](TQuorMail*, std::uint32_t code, const QString& message) {
            lines << QStringLiteral("error %1 %2").arg(code).arg(message);
        };
    }
    QStringList lines;
};

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// The value that follows an option in an argument list.
inline QString option(const QStringList& args, const QString& name) {
    const qsizetype at = args.indexOf(name);
    // An option in last place gives an empty string, not the absent marker.
    return at >= 0 ? args.value(at + 1) : QStringLiteral("<absent>");
}
