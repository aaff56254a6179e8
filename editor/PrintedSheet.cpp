#include "PrintedSheet.h"

#include "ModelText.h"

#include "sheets/Mesh.h"
#include "sheets/ModelError.h"
#include "sheets/SolidModel.h"

namespace PrintedSheet {

Worksheet of(const EditorModel& model, const SheetMaker::Sheet& sheet, const QString& title) {
    std::vector<SolidModel> objects;
    try {
        objects = SolidModel::parseObjects(ModelText::write(model).text);
    } catch (const ModelError&) {
        // Only a model that makes a sheet is printed; should one not, it still prints, bare.
        return Worksheet(sheet, title);
    }
    const SolidModel second = objects.size() == 1 ? objects[0].quarterTurn() : objects[1];
    return Worksheet(sheet, title,
                     Worksheet::measuresOf(Mesh::build(objects[0]), Mesh::build(second)));
}

} // namespace PrintedSheet
