/*
 * Runs the exercise cycle: take an exercise from the progress, let the pupil draw on the sketch
 * board, grade the drawing, and store the outcome. The window owns the exercise and the board only
 * points to it, so the two are changed in a fixed order. The try count and the finished flag
 * decide what a correction shows and when it counts; once finished, the drawing is locked until
 * the next exercise. Finished results gather in the run, which goes to the record file or to the
 * mail program, with both reporting through the same label.
 */
#include "CroquisWindow.h"

#include "croquis/ExerciseGrade.h"
#include "croquis/ViewName.h"

#include "dialogs/DatosAlumno.h"
#include "model/BoardModel.h"
#include "model/DrawingRecord.h"
#include "model/Report.h"
#include "model/SchoolSettings.h"
#include "model/SheetFiles.h"
#include "platform/AppError.h"
#include "platform/Mapi.h"
#include "sheets/Mesh.h"
#include "sheets/Picture.h"

#include "ui_CroquisWindow.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPixmap>

using Placement::Place;

// The pupil data dialog works on pupil_, which is declared before datosBox_ and so already exists
// when the dialog is made. The first exercise is set last, once the widgets and connections it
// uses are in place.
CroquisWindow::CroquisWindow(std::unique_ptr<Progress> progress, const QString& recordPath,
                             QWidget* parent)
    : QWidget(parent), ui_(new Ui::CroquisWindow), progress_(std::move(progress)),
      recordPath_(recordPath), datosBox_(new TDatosBox(pupil_, this)) {
    ui_->setupUi(this);
    connect(ui_->pupilButton, &QPushButton::clicked, this, [this] {
        datosBox_->setHeading(tr("Croquis de Revadiz"));
        datosBox_->show();
        datosBox_->raise();
        datosBox_->activateWindow();
    });
    // The run's rows take the pupil data as soon as they are given.
    connect(datosBox_, &TDatosBox::stored, this, [this] {
        run_.name(pupil_.NombreAlumno, pupil_.CursoGrupo);
        writeRecord();
    });
    QPalette board = palette();
    board.setColor(QPalette::Window, QColor(QRgb(BoardModel::ColorTablero)));
    setPalette(board);
    setAutoFillBackground(true);
    auto* pens = new QButtonGroup(this);
    pens->addButton(ui_->visiblePen);
    pens->addButton(ui_->hiddenPen);
    pens->addButton(ui_->eraserPen);
    connect(ui_->visiblePen, &QPushButton::clicked, this,
            [this] { ui_->sketch->setPen(SketchBoard::Pen::Visible); });
    connect(ui_->hiddenPen, &QPushButton::clicked, this,
            [this] { ui_->sketch->setPen(SketchBoard::Pen::Hidden); });
    connect(ui_->eraserPen, &QPushButton::clicked, this,
            [this] { ui_->sketch->setPen(SketchBoard::Pen::Eraser); });
    connect(ui_->undoButton, &QPushButton::clicked, ui_->sketch, &SketchBoard::undo);
    connect(ui_->redoButton, &QPushButton::clicked, ui_->sketch, &SketchBoard::redo);
    connect(ui_->correctButton, &QPushButton::clicked, this, &CroquisWindow::correct);
    connect(ui_->nextButton, &QPushButton::clicked, this, &CroquisWindow::nextExercise);
    connect(ui_->sendButton, &QPushButton::clicked, this, &CroquisWindow::sendResults);
    // The sentences refer by number to marks on the earlier drawing, and the board drops those
    // marks with each change, so the list must go too.
    connect(ui_->sketch, &SketchBoard::drawingChanged, this, [this] {
        ui_->sentenceList->clear();
        updateButtons();
    });
    nextExercise();
}

// Defined here because deleting ui_ needs the full Ui::CroquisWindow, which the header only
// declares.
CroquisWindow::~CroquisWindow() = default;

// Setting the board to null first leaves it blank, not pointing at a destroyed exercise, should
// next() throw. The new exercise then lives inside exercise_, so its address holds until the next
// reset.
void CroquisWindow::nextExercise() {
    exercise_.reset();
    ui_->sketch->setExercise(nullptr);
    exercise_.emplace(progress_->next());
    tries_ = 0;
    finished_ = false;
    ui_->sketch->setExercise(&*exercise_);
    const bool european = exercise_->system() == Placement::System::European;
    ui_->pictureLabel->setPixmap(
        QPixmap::fromImage(Picture::draw(Mesh::build(exercise_->model()), european)
                               .scaled(2 * Picture::Width, 2 * Picture::Height, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation)));
    ui_->statementLabel->setText(QStringLiteral("%1. %2").arg(Exercise::kindName(exercise_->kind()),
                                                              exercise_->statement()));
    ui_->levelLabel->setText(tr("Nivel %1").arg(progress_->level()));
    ui_->sentenceList->clear();
    ui_->sketch->setFocus();
    updateButtons();
}

void CroquisWindow::correct() {
    if (!exercise_ || finished_)
        return;
    ++tries_;
    const ExerciseGrade grade(*exercise_, ui_->sketch->withGiven());
    // A right drawing ends the exercise at once and a second try ends it either way: wrong then
    // right gives tries_ 2 and finished, wrong once gives tries_ 1 and another go.
    finished_ = grade.correct() || tries_ >= 2;
    showGrade(grade, finished_ && !grade.correct());
    if (finished_) {
        // Success means right on the first try; a drawing put right on the second is passed on as
        // false.
        progress_->record(grade.correct() && tries_ == 1);
        run_.add(DrawingRun::rowOf(*exercise_, grade, tries_));
        writeRecord();
        emit exerciseDone(tries_);
    }
    updateButtons();
}

void CroquisWindow::showGrade(const ExerciseGrade& grade, bool withSolution) {
    std::map<Place, SketchBoard::PlaceMarks> marks;
    for (const ExerciseGrade::PlaceGrade& p : grade.places())
        marks[p.place].marks = p.grade.marks;
    ui_->sentenceList->clear();
    int number = 0;
    for (const ExerciseGrade::Sentence& s : grade.sentences()) {
        ++number;
        ui_->sentenceList->addItem(QStringLiteral("%1. %2").arg(number).arg(s.text));
        // A negative mark is a sentence tied to no line on the paper: it is listed and counted but
        // labels nothing.
        if (s.mark < 0)
            continue;
        // Every mark of the same kind in that place takes the sentence's number.
        SketchBoard::PlaceMarks& place = marks[s.place];
        // Zero stands for no number, and numbers given by earlier sentences are kept, as the size
        // is already right.
        place.numbers.resize(place.marks.size(), 0);
        const QString text = s.text;
        for (std::size_t i = 0; i < place.marks.size(); ++i) {
            const auto view = Placement::viewAt(exercise_->system(), s.place);
            // Marks are matched by rebuilding their sentence and comparing the text, so two wrong
            // lines with the same wording both get, say, number 3.
            if (ExerciseGrade::sentenceFor(place.marks[i], view) == text)
                place.numbers[i] = number;
        }
    }
    if (grade.correct())
        ui_->sentenceList->addItem(tr("¡Correcto! Todas las líneas están bien."));
    else if (withSolution)
        ui_->sentenceList->addItem(tr("Las líneas que faltaban se ven discontinuas, en azul, "
                                      "con el signo «?»."));
    else
        ui_->sentenceList->addItem(tr("Corrige el dibujo y pulsa «Corregir» otra vez."));
    ui_->sketch->setMarks(marks, withSolution);
}

void CroquisWindow::writeRecord() {
    // Where the school keeps no history of results, the rows only go by mail.
    if (!SchoolSettings::keepsRecord())
        return;
    // A record that cannot be written now keeps its rows for the next write; the pupil goes on.
    try {
        run_.write(recordPath_);
        ui_->recordLabel->clear();
    } catch (const AppError& error) {
        ui_->recordLabel->setText(error.message());
    }
}

void CroquisWindow::sendResults() {
    if (run_.rows().isEmpty()) {
        ui_->recordLabel->setText(tr("Aún no hay ningún ejercicio corregido que enviar."));
        return;
    }
    try {
        const QString path = run_.writeForMail(SheetFiles::outgoingFolder(run_.run()));
        // The MAPI structures hold bare pointers into these byte arrays, so the arrays are named
        // variables that outlive the call; a temporary would be gone before sendMail reads it.
        const QByteArray to = Report::recipient().toUtf8();
        const QByteArray subject = tr("Resultados de Croquis de Revadiz: %1 / %2")
                                       .arg(pupil_.NombreAlumno, pupil_.CursoGrupo)
                                       .toUtf8();
        const QByteArray body =
            tr("Ejercicios de dibujo corregidos: %1.").arg(run_.rows().size()).toUtf8();
        const QByteArray file = path.toUtf8();
        const QByteArray name = DrawingRecord::FileName.toUtf8();
        Mapi::MapiRecipDesc recipient{0, Mapi::MAPI_TO, to.constData(), to.constData(), 0, nullptr};
        Mapi::MapiFileDesc attachment{
            0, 0, Mapi::NoPosition, file.constData(), name.constData(), nullptr};
        const Mapi::MapiMessage message{0,
                                        subject.constData(),
                                        body.constData(),
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        0,
                                        nullptr,
                                        1,
                                        &recipient,
                                        1,
                                        &attachment};
        const Mapi::ULONG code = Mapi::sendMail(message, QString()).code;
        ui_->recordLabel->setText(
            code == Mapi::SUCCESS_SUCCESS
                ? tr("El programa de correo tiene el mensaje con los resultados: revísalo y "
                     "envíalo.")
            : code == Mapi::MAPI_USER_ABORT
                ? tr("No se ha encontrado ningún programa de correo. Los resultados están en %1: "
                     "entrégaselos a tu profesor.")
                      .arg(path)
                : tr("El programa de correo no ha podido preparar el mensaje. Los resultados "
                     "están en %1.")
                      .arg(path));
    } catch (const AppError& error) {
        ui_->recordLabel->setText(error.message());
    }
}

void CroquisWindow::updateButtons() {
    ui_->correctButton->setEnabled(exercise_ && !finished_);
    ui_->undoButton->setEnabled(ui_->sketch->canUndo() && !finished_);
    ui_->redoButton->setEnabled(ui_->sketch->canRedo() && !finished_);
    // Disabling the board stops mouse and keys there, so the graded drawing stays as it was
    // recorded.
    ui_->sketch->setEnabled(!finished_);
}

// Gets the keys that the focused child leaves unhandled, which the board passes on through its
// base class. Pen keys click the buttons, so the checked button and the board's pen change
// together.
void CroquisWindow::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // With finished_ set these keys fall through, because undo and redo call the board directly
    // and its disabled state would not stop them.
    if (control && event->key() == Qt::Key_Z && !finished_)
        return ui_->sketch->undo();
    if (control && event->key() == Qt::Key_Y && !finished_)
        return ui_->sketch->redo();
    if (event->key() == Qt::Key_V)
        return ui_->visiblePen->click();
    if (event->key() == Qt::Key_O)
        return ui_->hiddenPen->click();
    if (event->key() == Qt::Key_B)
        return ui_->eraserPen->click();
    QWidget::keyPressEvent(event);
}
