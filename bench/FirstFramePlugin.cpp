/*
 * Attaches a first-frame watcher to the application object, which also owns it.
 */
#include "FirstFramePlugin.h"

#include "FirstFrameWatcher.h"

#include <QCoreApplication>

QObject* FirstFramePlugin::create(const QString&, const QString&) {
    auto* watcher = new FirstFrameWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
    return watcher;
}
