#pragma once

#include <QString>
#include <QStringList>

// The mail programs that schools use, each reached by its own command line so that every file
// goes with the message: a mailto: address carries one attachment at most through most of them.
namespace MailClients {

enum class Kind { Thunderbird, ClawsMail, Evolution, KMail, Other };

// A message as the compose window should show it.
struct Composition {
    QStringList to;
    QString subject;
    QString body;
    QStringList attachments; // absolute paths
};

struct Command {
    QString program;
    QStringList arguments;
};

// The program behind the desktop's mailto: handler, from its desktop entry's name.
Kind kindOf(const QString& desktopEntry);
// How to open that program's compose window with the message; for Other, xdg-email's command,
// which passes one mailto: address to whatever the desktop has.
Command composeCommand(Kind kind, const Composition& message);
// Whether the program has an account with an address in the given home folder: without one it
// opens a first-start assistant, not the compose window. Other programs cannot be told.
bool hasAccount(Kind kind, const QString& home);

// The single argument that follows "thunderbird -compose": to, subject, body and attachment
// fields, each value in single quotes, the empty ones left out.
QString thunderbirdComposeArgument(const Composition& message);
// A mailto: address with the subject and body, and attach fields for programs that take them.
QString mailtoUrl(const Composition& message, bool withAttachments);

} // namespace MailClients
