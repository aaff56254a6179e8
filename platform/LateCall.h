#pragma once

#include <functional>

class QObject;

namespace LateCall {

// Runs the work from the event loop after every event already waiting, the windows' pending
// repaint included: Qt posts that with low priority, and so is this call, after it. Nothing runs
// when the context has gone by then.
void post(QObject* context, std::function<void()> work);

} // namespace LateCall
