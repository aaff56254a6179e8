/*
 * Takes the model through stages that each may end the check: an empty first object, a text that
 * does not parse, and two objects that break the sheet's rules all give a fault and no sheet. Past
 * these the sheet is made, and loose parts, a single object or twin views only add warnings.
 */
#include "SheetCheck.h"

#include "CrossCache.h"
#include "ModelText.h"
#include "PartCheck.h"

#include "sheets/ModelError.h"
#include "sheets/SheetRules.h"
#include "sheets/SolidModel.h"

namespace {

// A change touches one object: the other's views and picture are kept from the last checks.
CrossCache& crosses() {
    static CrossCache cache;
    return cache;
}

void checkParts(SheetCheck& check, const EditorModel& model) {
    for (int object = 0; object < EditorModel::Objects; ++object) {
        check.warnings << PartCheck::warnings(model, object);
        const auto loose = PartCheck::looseParts(model, object);
        // A cell already set is kept, so with loose parts in both objects the first object's is
        // shown. An empty second object has none.
        if (!check.cell && !loose.empty())
            check.cell = loose.front().cell;
    }
}

} // namespace

QString SheetCheck::sentence(const QString& clause) {
    return clause.isEmpty() ? clause : clause.front().toUpper() + clause.mid(1) + QLatin1Char('.');
}

SheetCheck SheetCheck::of(const EditorModel& model) {
    SheetCheck check;
    if (model.isEmpty(0)) {
        check.faults << tr("El primer objeto está vacío: pinte alguna celda.");
        return check;
    }
    // The model is parsed from its own written text, so the parser's line and column can be traced
    // back to a cell through written.
    const ModelText::Written written = ModelText::write(model);
    std::vector<SolidModel> objects;
    try {
        objects = SolidModel::parseObjects(written.text);
    } catch (const ModelError& error) {
        check.faults << error.message();
        check.cell = written.placeOf(error.line(), error.column());
        return check;
    }
    check.oneObject = objects.size() == 1;
    const SolidModel& first = objects[0];
    const auto second =
        check.oneObject ? std::nullopt : std::optional(SheetRules::Object{objects[1], {}});
    // An empty string means no fault. A lone object is passed with no second one.
    if (const QString fault = SheetRules::sameObjectFault({first, {}}, second); !fault.isEmpty()) {
        check.faults << sentence(fault);
        return check;
    }
    checkParts(check, model);
    const auto [firstCross, secondCross] =
        crosses().crossesOf(first, check.oneObject ? first.quarterTurn() : objects[1]);
    check.sheet = SheetMaker::make(firstCross, secondCross);
    if (check.oneObject) {
        // Its twins are the price of one object, told once: the second is still to be painted.
        check.warnings << tr("La hoja tiene un solo objeto: la segunda cruz lo muestra girado un "
                             "cuarto de vuelta y repite vistas de la primera. Pinte el segundo "
                             "objeto.");
        return check;
    }
    // Filled for two objects only: with one, the repeated views are told by oneObject, and twins
    // stays empty.
    check.twins = check.sheet->identicalViews;
    for (const QString& twin : SheetRules::twins(*check.sheet))
        check.warnings << sentence(twin);
    return check;
}
