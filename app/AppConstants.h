#pragma once

#include <QString>

// Fixed values of the program that no window layout holds.
namespace AppConstants {

inline const QString ApplicationTitle = QStringLiteral("Revadiz Ivuvode");
inline const QString AuthorName = QStringLiteral("Taller Revadiz");
inline const QString AuthorWebPage = QStringLiteral("https://revadiz.example.org");
inline const QString ReportRecipient = QStringLiteral("profesor@example.org");
inline const QString MailComponentCredit =
    QStringLiteral("QuorMail, componente de envío de correo del equipo Revadiz Ivuvode");

} // namespace AppConstants
