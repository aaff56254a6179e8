#pragma once

#include "platform/MailClients.h"

#include <QString>

#include <chrono>
#include <cstdint>

// Simple MAPI as the mail sender component knows it, carried by the desktop's mail program:
// the message goes to the user's mail client, which shows its compose window.
namespace Mapi {

using ULONG = std::uint32_t;

constexpr ULONG SUCCESS_SUCCESS = 0;
constexpr ULONG MAPI_USER_ABORT = 1;
constexpr ULONG MAPI_E_FAILURE = 2;
constexpr ULONG MAPI_E_ATTACHMENT_NOT_FOUND = 11;

constexpr ULONG MAPI_TO = 1;
constexpr ULONG MAPI_OLE_STATIC = 2;
// An attachment's nPosition when it has no place in the note text.
constexpr ULONG NoPosition = 0xFFFFFFFF;
constexpr ULONG MAPI_LOGON_UI = 1;
constexpr ULONG MAPI_NEW_SESSION = 2;
constexpr ULONG MAPI_DIALOG = 8;

// Texts are zero-terminated UTF-8 strings, so that any file name survives the trip.
struct MapiRecipDesc {
    ULONG ulReserved;
    ULONG ulRecipClass;
    const char* lpszName;
    const char* lpszAddress;
    ULONG ulEIDSize;
    void* lpEntryID;
};

struct MapiFileDesc {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    const char* lpszPathName;
    const char* lpszFileName;
    void* lpFileType;
};

struct MapiMessage {
    ULONG ulReserved;
    const char* lpszSubject;
    const char* lpszNoteText;
    const char* lpszMessageType;
    const char* lpszDateReceived;
    const char* lpszConversationID;
    ULONG flFlags;
    MapiRecipDesc* lpOriginator;
    ULONG nRecipCount;
    MapiRecipDesc* lpRecips;
    ULONG nFileCount;
    MapiFileDesc* lpFiles;
};

// How long a send waits for the mail program at most. Failures come at once; a program still
// running then is a mail client that was not running before and now stays in the foreground
// until the user quits it, so the message counts as handed over.
constexpr std::chrono::milliseconds HandOverWait{5000};

// What became of a message handed to the mail client.
struct Delivery {
    ULONG code = SUCCESS_SUCCESS;
    // The message reached a compose window with every file: a mail program known to take them
    // all, with an account to send from. Whatever xdg-email starts cannot be told; a message
    // without files has none to lose.
    bool confirmed = false;
};

// Hands the message to the desktop's mailto: handler: Thunderbird, Claws Mail, Evolution and
// KMail by their own command lines, any other program through the desktop portal where one
// answers, else through xdg-email, with the attachments
// packed into one message file at bundlePath when there are several (most programs take one
// attachment from xdg-email); an empty bundlePath offers each file as it is. Returns once the
// message has been handed over, with timers still ticking and the program's windows taking no
// input meanwhile. Whether the facility is present is decided at the first call of the
// process: without xdg-email on PATH every call answers MAPI_USER_ABORT and shows nothing.
Delivery sendMail(const MapiMessage& message, const QString& bundlePath);

// The message as the mail programs take it: a display name without an address stands for the
// address, as Simple MAPI resolves it; attachments by absolute path.
MailClients::Composition compositionOf(const MapiMessage& message);

// Simple MAPI's call: sendMail without a bundle.
ULONG MAPISendMail(ULONG session, ULONG uiParam, const MapiMessage* message, ULONG flags,
                   ULONG reserved);

// For tests only: a shorter wait than HandOverWait, so that a mail program that keeps running
// need not hold a test for seconds.
void setHandOverWait(std::chrono::milliseconds wait);

} // namespace Mapi
