#pragma once

#include "platform/MailClients.h"

#include <chrono>

// The desktop portal's e-mail interface (org.freedesktop.portal.Email on the session bus),
// which hands a message with any number of attached files to the desktop's mail program, also
// from a sandbox.
namespace MailPortal {

enum class Outcome {
    Unavailable, // no portal answers, or it has no e-mail interface
    Composed,    // the compose window was opened with every file
    Cancelled,   // the user ended the portal's dialog
    Failed,      // the portal could not open a compose window
    NoAnswer     // the portal took the message but did not say how it went in time
};

// Asks the portal to compose the message; waits for its answer the given time at most, with
// timers ticking.
Outcome compose(const MailClients::Composition& message, std::chrono::milliseconds limit);

} // namespace MailPortal
