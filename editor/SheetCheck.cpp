#include "SheetCheck.h"

#include "CrossCache.h"
#include "ModelText.h"

#include "sheets/ModelError.h"
#include "sheets/SolidModel.h"

namespace {

// A change touches one object: the other's views and picture are kept from the last checks.
CrossCache& crosses() {
    static CrossCache cache;
    return cache;
}

} // namespace

SheetCheck SheetCheck::of(const EditorModel& model) {
    SheetCheck check;
    if (model.isEmpty(0)) {
        check.faults << tr("El primer objeto está vacío: pinte alguna celda.");
        return check;
    }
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
    const SolidModel second = check.oneObject ? first.quarterTurn() : objects[1];
    if (first.sameShapeAs(second)) {
        check.faults << (check.oneObject
                             ? tr("El objeto es igual tras un cuarto de vuelta: dibuje un segundo "
                                  "objeto distinto.")
                             : tr("Los dos objetos son iguales y están en la misma posición: sus "
                                  "vistas se repetirían en las dos cruces."));
        return check;
    }
    if (check.oneObject) {
        check.warnings << tr("La hoja tiene un solo objeto: la segunda cruz lo muestra girado un "
                             "cuarto de vuelta y repite vistas de la primera.");
    }
    const auto [firstCross, secondCross] = crosses().crossesOf(first, second);
    check.sheet = SheetMaker::make(firstCross, secondCross);
    for (const auto& [a, b] : check.sheet->identicalViews) {
        check.warnings << tr("Las vistas %1 y %2 son idénticas: el alumnado no podrá "
                             "distinguirlas.")
                              .arg(a)
                              .arg(b);
    }
    return check;
}
