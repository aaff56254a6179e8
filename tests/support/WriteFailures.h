#pragma once

#include <QString>
#include <QTest>

// The ways writing a file fails, as the rows of a test's table: target (the path below the
// test's folder), sizeLimit (bytes the process may write meanwhile; 0: no limit), readOnlyFolder
// (the target's folder is to be made read-only) and reason (what the message must say). The test
// makes the folder of that name, the read-only folder and the plain file named here.
namespace WriteFailures {

inline void addRows(const QString& fileName, const QString& folder, const QString& readOnlyFolder,
                    const QString& plainFile) {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << fileName << 4096 << false
                               << QStringLiteral("no queda espacio en el disco");
    QTest::newRow("a folder of that name")
        << folder << 0 << false << QStringLiteral("ya hay una carpeta con ese nombre");
    QTest::newRow("read-only folder")
        << readOnlyFolder + QLatin1Char('/') + fileName << 0 << true
        << QStringLiteral("no tiene permiso para escribir en esa carpeta");
    QTest::newRow("below a plain file") << plainFile + QLatin1Char('/') + fileName << 0 << false
                                        << QStringLiteral("la carpeta no existe");
}

} // namespace WriteFailures
