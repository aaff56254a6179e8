#pragma once

#include <QString>

// What a school sets for every account of a machine, in the system scope of QSettings
// (/etc/xdg/revadiz-ivuvode/escuela.conf, or the same name under each XDG_CONFIG_DIRS entry).
// The programs only read it; nothing about a pupil is ever kept there.
//
//   [clase]
//   carpeta=/srv/clase/hojas       the class folder of shared sheets
//   [correo]
//   profesor=nombre@centro.es      the teacher's address, the recipient of "Enviar"
//   [registro]
//   guardar=false                  the results record resultados.csv is not kept
namespace SchoolSettings {

// The class folder as the school set it (an absolute path, cleaned), empty when unset or not
// absolute.
QString classFolder();
// The teacher's mail address, empty when unset or not an address (one "@", no blanks, no commas
// or angle brackets that would make it several recipients).
QString teacherAddress();
// The file the settings are read from first, /etc/xdg/revadiz-ivuvode/escuela.conf by default.
QString fileName();
// Whether the history of corrections, resultados.csv, is kept in the user's data folder: yes
// unless the school said false, no, off or 0.
bool keepsRecord();

} // namespace SchoolSettings
