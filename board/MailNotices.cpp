/*
 * Shows the pupil the message boxes that go with sending results by mail. Each function builds its
 * translated text and hands it to one of two helpers: a plain box with OK, or a warning that can
 * also open the folder holding the files. The boxes are modal, so a call returns once the pupil
 * has closed the box.
 */
#include "board/MailNotices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {

void showPlain(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

// Translated when shown: the translators are installed after static initialisation.
QString sendingTitle() {
    return QCoreApplication::translate("MailNotices", "Envío de correo");
}

// A warning with a button that opens the folder where the pupil finds the files.
void showWithFolder(QWidget* parent, const QString& text, const QString& folder) {
    QMessageBox box(QMessageBox::Warning, sendingTitle(), text, QMessageBox::Ok, parent);
    // The box owns the added button, so the pointer is good only for the comparison below, while
    // the box still exists.
    QPushButton* openFolder = box.addButton(
        QCoreApplication::translate("MailNotices", "Abrir la carpeta"), QMessageBox::ActionRole);
    box.exec();
    // OK or Escape leaves another button as the clicked one and opens nothing. The folder goes as
    // a separate argument with no shell between, so spaces in its name need no quoting.
    if (box.clickedButton() == openFolder)
        QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

} // namespace

namespace MailNotices {

void showInstructions(QWidget* parent) {
    // Four lines, 206 characters; the line breaks are single carriage returns in the text, shown
    // here as line feeds, which the message box breaks lines at.
    QString text = QCoreApplication::translate(
        "MailNotices", " Escribe la dirección de correo electrónico y pulsa\r"
                       "      CONTROL + INTRO para enviar el mensaje\r"
                       "Para separar varias direcciones de correo usa el carácter < ; >\r"
                       "       y la tecla <ESC> para anular el envío ");
    // Done after the translation, because the lookup needs the source text with its carriage
    // returns unchanged; a translated text that keeps them is converted as well.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    showPlain(parent, QCoreApplication::translate("MailNotices", "Envio de correo"), text);
}

void showFinished(QWidget* parent) {
    showPlain(parent, sendingTitle(),
              QCoreApplication::translate("MailNotices", "Mensaje de correo finalizado"));
}

// Takes the path of the report file itself: the text names the file, while the button opens the
// folder that contains it.
void showNoMailProgram(QWidget* parent, const QString& reportPath) {
    showWithFolder(parent,
                   QCoreApplication::translate("MailNotices",
                                               "No se ha encontrado ningún programa de correo. El "
                                               "informe se ha guardado en %1")
                       .arg(QDir::toNativeSeparators(reportPath)),
                   QFileInfo(reportPath).absolutePath());
}

// Takes a folder, unlike showNoMailProgram, and uses it both in the text and for the button.
void showMaybeWithoutFiles(QWidget* parent, const QString& folder) {
    showWithFolder(parent,
                   QCoreApplication::translate(
                       "MailNotices",
                       "Puede que el programa de correo no lleve adjuntos los resultados. "
                       "Antes de enviar el mensaje, comprueba que lleva result.txt y "
                       "resultados.csv; si no, adjúntalos tú desde la carpeta %1")
                       .arg(QDir::toNativeSeparators(folder)),
                   folder);
}

// Both values go into one arg() call, which fills the places in a single pass. With two chained
// calls, a reason that itself contained %2 would have the path inserted into it.
void showMailFailed(QWidget* parent, const QString& reason, const QString& reportPath) {
    showPlain(parent, sendingTitle(),
              QCoreApplication::translate(
                  "MailNotices", "El programa de correo no ha podido preparar el mensaje: %1\nEl "
                                 "informe se ha guardado en %2")
                  .arg(reason, QDir::toNativeSeparators(reportPath)));
}

} // namespace MailNotices
