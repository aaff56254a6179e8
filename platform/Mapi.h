#pragma once

#include <QStringList>

#include <cstdint>

// Simple MAPI as the mail sender component knows it, carried by the desktop's xdg-email: the
// message goes to the user's mail client, which shows its compose window.
namespace Mapi {

using ULONG = std::uint32_t;

constexpr ULONG SUCCESS_SUCCESS = 0;
constexpr ULONG MAPI_USER_ABORT = 1;
constexpr ULONG MAPI_E_FAILURE = 2;
constexpr ULONG MAPI_E_ATTACHMENT_NOT_FOUND = 11;

constexpr ULONG MAPI_TO = 1;
constexpr ULONG MAPI_OLE_STATIC = 2;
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

// Hands the message to the mail client and returns when its compose window has closed, with
// timers still ticking and the program's windows taking no input meanwhile. Whether the facility
// is present is decided at the first call of the process: without xdg-email on PATH every call
// answers MAPI_USER_ABORT and shows nothing.
ULONG MAPISendMail(ULONG session, ULONG uiParam, const MapiMessage* message, ULONG flags,
                   ULONG reserved);

// The xdg-email arguments for a message; the recipient always goes as a mailto: URI, so that no
// recipient text can be taken for an option.
QStringList xdgEmailArguments(const MapiMessage& message);

} // namespace Mapi
