/*
 * Takes the pupil's name and course and writes them to the board model it was given, then closes
 * and emits stored, so that a receiver of the signal finds the model already up to date.
 */
#include "dialogs/DatosAlumno.h"

#include "ui_DatosAlumno.h"

#include "model/BoardModel.h"
#include "model/PupilText.h"
#include "platform/Artwork.h"
#include "platform/FontSetup.h"
#include "platform/WidgetLook.h"
#include "platform/WindowPlacement.h"

#include <QKeyEvent>

TDatosBox::TDatosBox(BoardModel& model, QWidget* owner)
    : QDialog(owner), ui(new Ui::TDatosBox), model_(model) {
    setFont(FontSetup::windowFont());
    ui->setupUi(this);
    WidgetLook::apply(this);
    setModal(false);
    ui->ProgramIcon->setPicture(Artwork::image(QStringLiteral("programicon.png")));
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label4, ui->Label6})
        label->adjustSize();
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(ui->BitBtn1); });
    WindowPlacement::centerOnScreen(this);
}

TDatosBox::~TDatosBox() = default;

void TDatosBox::setHeading(const QString& text) {
    ui->Label2->setText(text);
}

// An empty field leaves the model's earlier value as it was, and stored is emitted even when both
// fields are empty.
void TDatosBox::BitBtn1Click(QObject*) {
    if (!ui->Alumno->text().isEmpty())
        model_.NombreAlumno = PupilText::normalized(ui->Alumno->text());
    if (!ui->curso->text().isEmpty())
        model_.CursoGrupo = PupilText::normalized(ui->curso->text());
    close();
    emit stored();
}

void TDatosBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event and returning keeps it from QDialog, whose own handling of Esc would
        // reject the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
