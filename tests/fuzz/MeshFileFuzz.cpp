// libFuzzer target: STL and OBJ bytes through the surface reader, the first byte choosing the
// format, then the edges a view of the surface shows. Any outcome but a ModelError or a mesh is
// a finding; so are crashes, hangs and runaway allocations.
#include "sheets/MeshFile.h"
#include "sheets/ModelError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const MeshFile::Format format = data[0] % 2 ? MeshFile::Format::Obj : MeshFile::Format::Stl;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    try {
        const Mesh mesh = MeshFile::read(bytes, format);
        (void)mesh.edgesSeenAlong({0, 1, 0});
    } catch (const ModelError&) {
    }
    return 0;
}
