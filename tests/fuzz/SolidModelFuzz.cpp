// libFuzzer target: the bytes of a model file through the sheet maker's reader (text decoding,
// one object or two), then the surface of each object read. Any outcome but a ModelError or
// models is a finding; so are crashes, hangs and runaway allocations.
#include "sheets/Mesh.h"
#include "sheets/ModelError.h"
#include "sheets/SolidModel.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (const SolidModel& model : SolidModel::parseObjects(SolidModel::decode(bytes).text))
            (void)Mesh::build(model);
    } catch (const ModelError&) {
    }
    return 0;
}
