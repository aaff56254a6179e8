/*
 * Maps each view to its untranslated command word and to two Spanish phrases, all held in one
 * constant table. Parsing a command scans the table for an exact match, while the way back from a
 * view indexes it directly. The phrases are stored as source text and go through the translator at
 * each call, so they follow the translators installed by then.
 */
#include "ViewName.h"

#include <QCoreApplication>

#include <array>

namespace {

struct Names {
    ViewName::View view;
    const char* command;
    const char* article;
    const char* in;
};

const std::array<Names, 6> kNames{{
    {ViewName::View::Front, "alzado", QT_TRANSLATE_NOOP("ViewName", "el alzado"),
     QT_TRANSLATE_NOOP("ViewName", "en el alzado")},
    {ViewName::View::Rear, "posterior", QT_TRANSLATE_NOOP("ViewName", "la vista posterior"),
     QT_TRANSLATE_NOOP("ViewName", "en la vista posterior")},
    {ViewName::View::Top, "planta", QT_TRANSLATE_NOOP("ViewName", "la planta"),
     QT_TRANSLATE_NOOP("ViewName", "en la planta")},
    {ViewName::View::Bottom, "inferior", QT_TRANSLATE_NOOP("ViewName", "la vista inferior"),
     QT_TRANSLATE_NOOP("ViewName", "en la vista inferior")},
    {ViewName::View::Left, "perfil-izquierdo", QT_TRANSLATE_NOOP("ViewName", "el perfil izquierdo"),
     QT_TRANSLATE_NOOP("ViewName", "en el perfil izquierdo")},
    {ViewName::View::Right, "perfil-derecho", QT_TRANSLATE_NOOP("ViewName", "el perfil derecho"),
     QT_TRANSLATE_NOOP("ViewName", "en el perfil derecho")},
}};

const Names& namesOf(ViewName::View view) {
    // The view's value is the index, so the rows of kNames must stay in the order of the
    // enumeration, with none left out; a swapped pair would give each view the other's words.
    return kNames[std::size_t(view)];
}

} // namespace

QStringList ViewName::commandNames() {
    QStringList names;
    for (const Names& n : kNames)
        names << QString::fromLatin1(n.command);
    return names;
}

std::optional<ViewName::View> ViewName::fromCommand(const QString& name) {
    for (const Names& n : kNames) {
        if (name == QLatin1String(n.command))
            return n.view;
    }
    return std::nullopt;
}

QString ViewName::command(View view) {
    return QString::fromLatin1(namesOf(view).command);
}

QString ViewName::withArticle(View view) {
    return QCoreApplication::translate("ViewName", namesOf(view).article);
}

QString ViewName::inView(View view) {
    return QCoreApplication::translate("ViewName", namesOf(view).in);
}
