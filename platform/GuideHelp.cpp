/*
 * Opens a local guide as a file URL through WebPageOpener, and falls back to a warning naming the
 * path when the file is missing or the opener returns false.
 */
#include "platform/GuideHelp.h"

#include "model/SheetFiles.h"
#include "platform/WebPageOpener.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace GuideHelp {

void open(QWidget* parent, const QString& guide) {
    if (QFileInfo::exists(guide) && WebPageOpener::open(QUrl::fromLocalFile(guide).toString()))
        return;
    QMessageBox::warning(
        parent, QCoreApplication::translate("GuideHelp", "Ayuda"),
        QCoreApplication::translate("GuideHelp", "No se puede abrir la guía %1 en el navegador.")
            .arg(guide));
}

QAction* action(QWidget* parent, const QKeySequence& shortcut, const QString& guide) {
    auto* entry =
        new QAction(QCoreApplication::translate("GuideHelp", "&Guía (en el navegador)"), parent);
    entry->setObjectName(QStringLiteral("openGuide"));
    entry->setShortcut(shortcut);
    entry->setShortcutContext(Qt::WindowShortcut);
    // The parent is the connection's context, so the lambda goes with it; the path is kept as a
    // copy.
    QObject::connect(entry, &QAction::triggered, parent, [parent, guide] { open(parent, guide); });
    // The shortcut works once a widget holds the action; being its parent does not add it.
    parent->addAction(entry);
    return entry;
}

} // namespace GuideHelp
