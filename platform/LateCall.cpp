#include "platform/LateCall.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

const QEvent::Type CallType = static_cast<QEvent::Type>(QEvent::registerEventType());

// Lives as a child of the context until its event comes, so it goes with the context.
class Call : public QObject {
public:
    Call(QObject* context, std::function<void()> work) : QObject(context), work_(std::move(work)) {
        QCoreApplication::postEvent(this, new QEvent(CallType), Qt::LowEventPriority);
    }

    bool event(QEvent* event) override {
        if (event->type() != CallType)
            return QObject::event(event);
        deleteLater();
        work_();
        return true;
    }

private:
    std::function<void()> work_;
};

} // namespace

namespace LateCall {

void post(QObject* context, std::function<void()> work) {
    new Call(context, std::move(work));
}

} // namespace LateCall
