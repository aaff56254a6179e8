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

void open(QWidget* parent) {
    const QString guide = SheetFiles::teachersGuide();
    if (QFileInfo::exists(guide) && WebPageOpener::open(QUrl::fromLocalFile(guide).toString()))
        return;
    QMessageBox::warning(
        parent, QCoreApplication::translate("GuideHelp", "Ayuda"),
        QCoreApplication::translate("GuideHelp", "No se puede abrir la guía %1 en el navegador.")
            .arg(guide));
}

QAction* action(QWidget* parent, const QKeySequence& shortcut) {
    auto* guide =
        new QAction(QCoreApplication::translate("GuideHelp", "&Guía (en el navegador)"), parent);
    guide->setObjectName(QStringLiteral("openGuide"));
    guide->setShortcut(shortcut);
    guide->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(guide, &QAction::triggered, parent, [parent] { open(parent); });
    parent->addAction(guide);
    return guide;
}

} // namespace GuideHelp
