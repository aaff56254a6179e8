#pragma once

#include <QString>

class QWidget;

// The message boxes that frame sending the report, and those that say what went wrong: without
// them a send that never reached a mail program would end with "finalizado" alone.
namespace MailNotices {

void showInstructions(QWidget* parent);
void showFinished(QWidget* parent);
// No mail program took the message. Offers to open the folder that holds the saved report.
void showNoMailProgram(QWidget* parent, const QString& reportPath);
void showMailFailed(QWidget* parent, const QString& reason, const QString& reportPath);
// The mail program took the message but may not hold the files: says where they are, together,
// and offers to open that folder.
void showMaybeWithoutFiles(QWidget* parent, const QString& folder);

} // namespace MailNotices
