/*
 * Turns the state of a sheet into Spanish clauses that say what is wrong with it, and cleans
 * titles into names. The fault checks return an empty string when they find nothing, so a caller
 * tests isEmpty(). nameFrom() is built on nameFault(), which judges first single characters and
 * then the whole result. twins() hands each pair to twin(), which words it with viewName(); both
 * look panels up through viewOf(). Nothing is kept between calls.
 */
#include "SheetRules.h"

#include "SheetText.h"

namespace {

// The panel must be from 1 to 12, as nothing here checks it: panel 8 reads ThirdAngle[1], while 0
// or 13 would index outside the tables.
SheetMaker::View viewOf(int panel) {
    return panel <= 6 ? SheetMaker::FirstAngle[std::size_t(panel - 1)]
                      : SheetMaker::ThirdAngle[std::size_t(panel - 7)];
}

} // namespace

QString SheetRules::nameFault(const QString& name) {
    if (name.isEmpty())
        return SheetText::tr("no puede estar vacío");
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return SheetText::tr("no puede ser «.» ni «..»");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return SheetText::tr(
            "no puede llevar «/» ni «\\»: la hoja se escribe siempre en la carpeta de "
            "salida, con un nombre sin ruta");
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return SheetText::tr("no puede llevar caracteres de control");
    }
    return {};
}

QString SheetRules::nameFrom(const QString& title) {
    QString name;
    for (const QChar c : title.trimmed()) {
        // Each character is judged as if it were a whole name. A lone dot would be refused that
        // way, so it is let through here: "a/b.c" becomes "ab.c".
        if (nameFault(QString(c)).isEmpty() || c == QLatin1Char('.'))
            name += c;
    }
    // The whole is judged again, because a title such as ".." passes character by character.
    return nameFault(name).isEmpty() ? name : QString();
}

QString SheetRules::sameObjectFault(const Object& first, const std::optional<Object>& second) {
    if (!second) {
        // Only a block model can be compared with its own turn; an object without one gets no
        // fault here.
        if (first.model && first.model->sameShapeAs(first.model->quarterTurn()))
            return SheetText::tr(
                "el objeto es igual tras un cuarto de vuelta: dé un segundo objeto "
                "distinto");
        return {};
    }
    const bool sameModel = first.model && second->model && first.model->sameShapeAs(*second->model);
    // The emptiness test keeps two objects that both lack a surface file from counting as the
    // same.
    const bool sameSurface = !first.surface.isEmpty() && first.surface == second->surface;
    if (sameModel || sameSurface)
        return SheetText::tr(
            "los dos objetos son iguales y están en la misma posición: sus vistas se "
            "repetirían en las dos cruces");
    return {};
}

QString SheetRules::viewName(int panel) {
    switch (viewOf(panel)) {
    case SheetMaker::View::Front:
        return SheetText::tr("de frente");
    case SheetMaker::View::Rear:
        return SheetText::tr("desde detrás");
    case SheetMaker::View::Top:
        return SheetText::tr("desde arriba");
    case SheetMaker::View::Bottom:
        return SheetText::tr("desde abajo");
    case SheetMaker::View::Left:
        return SheetText::tr("desde la izquierda");
    case SheetMaker::View::Right:
        break;
    }
    return SheetText::tr("desde la derecha");
}

QString SheetRules::twin(int a, int b) {
    const bool firstA = a <= 6;
    const bool firstB = b <= 6;
    if (firstA != firstB && viewOf(a) == viewOf(b))
        return SheetText::tr(
                   "las vistas %1 y %2 son idénticas (la vista %3 de los dos objetos): cambie uno "
                   "de los objetos donde se ve %3")
            .arg(a)
            .arg(b)
            .arg(viewName(a));
    if (firstA == firstB)
        return (firstA
                    ? SheetText::tr("las vistas %1 y %2 son idénticas (%3 y %4 del primer objeto): "
                                    "añada algo que se vea %3 y no %4")
                    : SheetText::tr(
                          "las vistas %1 y %2 son idénticas (%3 y %4 del segundo objeto): "
                          "añada algo que se vea %3 y no %4"))
            .arg(a)
            .arg(b)
            .arg(viewName(a), viewName(b));
    // Different views of different objects. The pair may come in either order, so the view names
    // are swapped where needed to keep the first object's first.
    return SheetText::tr(
               "las vistas %1 y %2 son idénticas (%3 del primer objeto y %4 del segundo): cambie "
               "uno de los objetos donde se ve así")
        .arg(a)
        .arg(b)
        .arg(viewName(firstA ? a : b), viewName(firstA ? b : a));
}

QStringList SheetRules::twins(const SheetMaker::Sheet& sheet) {
    QStringList out;
    for (const auto& [a, b] : sheet.identicalViews)
        out << twin(a, b);
    return out;
}
