/*
 * Fills the program's name and version into the translated notice.
 */
#include "model/ProgramInfo.h"

#include <QCoreApplication>

namespace ProgramInfo {

// Both values go in through one arg call, so a "%2" inside the program's name would stay as text
// instead of taking the version.
QString versionText(const QString& program) {
    return QCoreApplication::translate(
               "ProgramInfo", "%1 (Revadiz Ivuvode) %2\n"
                              "Copyright © 2026 los autores de Revadiz Ivuvode.\n"
                              "Licencia GPLv3+: GNU GPL versión 3 o posterior "
                              "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                              "Es software libre: puede modificarlo y redistribuirlo.\n"
                              "No tiene NINGUNA GARANTÍA, en la medida en que lo permita la ley.\n")
        .arg(program, QStringLiteral(REVADIZ_VERSION));
}

} // namespace ProgramInfo
