/*
 * Reads the school's settings afresh at each call and turns unusable values into empty ones or a
 * default.
 */
#include "model/SchoolSettings.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>

namespace {

QSettings settings() {
    return {QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("revadiz-ivuvode"),
            QStringLiteral("escuela")};
}

QString value(const QString& key) {
    return settings().value(key).toString().trimmed();
}

} // namespace

namespace SchoolSettings {

QString classFolder() {
    const QString folder = value(QStringLiteral("clase/carpeta"));
    // A missing key gives an empty text, which is not absolute and so ends as an empty folder.
    return QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : QString();
}

QString teacherAddress() {
    // The anchors make the whole text match, so a second "@" or an inner blank rejects it.
    static const QRegularExpression address(QStringLiteral("^[^@\\s,;<>\"]+@[^@\\s,;<>\"]+$"));
    const QString text = value(QStringLiteral("correo/profesor"));
    return address.match(text).hasMatch() ? text : QString();
}

QString fileName() {
    return settings().fileName();
}

bool keepsRecord() {
    // Lower case lets "False" and "NO" count; a missing or unknown value keeps the record.
    const QString text = value(QStringLiteral("registro/guardar")).toLower();
    return !(text == QLatin1String("false") || text == QLatin1String("no") ||
             text == QLatin1String("off") || text == QLatin1String("0"));
}

} // namespace SchoolSettings
