/*
 * Reads the school's settings for the exercises; a missing or unusable value comes back as no
 * choice at all, not as an error.
 */
#include "SchoolChoice.h"

#include "sheets/SheetIndex.h"

#include <QSettings>

namespace {

QVariant value(const QString& key) {
    const QSettings school(QSettings::NativeFormat, QSettings::SystemScope,
                           QStringLiteral("revadiz-ivuvode"), QStringLiteral("escuela"));
    return school.value(QStringLiteral("croquis/") + key);
}

} // namespace

std::optional<int> SchoolChoice::level() {
    bool ok = false;
    // Missing text and text that is not a number both leave ok false.
    const int level = value(QStringLiteral("nivel")).toString().trimmed().toInt(&ok);
    return ok && level >= 1 && level <= SheetIndex::Levels ? std::optional<int>(level)
                                                           : std::nullopt;
}

QStringList SchoolChoice::exercises() {
    // QSettings reads an unquoted list with commas as a list, and one name as a string.
    const QVariant list = value(QStringLiteral("ejercicios"));
    QStringList names;
    // A quoted "01-escalon, 06-rampa" arrives as a single item, so items are split again and
    // trimmed.
    for (const QString& item : list.toStringList())
        for (const QString& name : item.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!name.trimmed().isEmpty())
                names << name.trimmed();
    return names;
}
