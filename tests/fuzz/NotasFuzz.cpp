// libFuzzer target: one file of what a teacher receives through the class table's readers, as
// revadiz-notas reads it: a saved mail or an mbox (read with GMime), a results record or a
// result.txt, told apart by their first bytes; then the class table made from what was counted.
// Any crash, hang or runaway allocation is a finding.
#include "results/ClassBook.h"
#include "results/ClassTableCsv.h"
#include "results/ResultsCollector.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recibido"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        __builtin_trap();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    ClassBook book;
    ResultsCollector(book, [](const QString&) {}).read(path);
    (void)ClassTableCsv::format(book.table(QLocale::c()));
    return 0;
}
