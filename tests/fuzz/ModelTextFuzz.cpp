// libFuzzer target: the text of a model file through the editor's reader, which keeps what it
// read before a fault, then written back as the editor saves it. Any crash, hang or runaway
// allocation is a finding, and so is a model written back that the reader does not take.
#include "editor/ModelText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const ModelText::Loaded loaded = ModelText::read(text);
    if (!loaded.model.isEmpty(0)) {
        const ModelText::Loaded again = ModelText::read(ModelText::write(loaded.model).text);
        if (again.error)
            __builtin_trap();
    }
    return 0;
}
