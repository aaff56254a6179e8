#include "board/PruZovoZad.h"

#include "ui_PruZovoZad.h"

#include "board/BoardGeometry.h"
#include "board/BoardLook.h"
#include "board/BoardReading.h"
#include "board/DragHandlers.h"
#include "board/FocusRing.h"
#include "board/MailNotices.h"
#include "board/PlaceNames.h"
#include "board/PlacementController.h"
#include "board/RedFrames.h"
#include "board/SheetCutter.h"
#include "board/SheetDialog.h"
#include "controls/QuorEmail.h"
#include "controls/TAnimatedZovoZad.h"
#include "dialogs/DatosAlumno.h"
#include "dialogs/ZovoZadAbout.h"
#include "model/Diagnosis.h"
#include "model/SchoolSettings.h"
#include "model/SheetFiles.h"
#include "platform/AppError.h"
#include "platform/ErrorGuard.h"
#include "platform/FontSetup.h"
#include "platform/LateCall.h"
#include "platform/MailBundle.h"
#include "platform/PictureLoader.h"
#include "platform/ResultsFile.h"
#include "platform/WindowPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

namespace {

constexpr int kBoardTimerMs = 2000;
constexpr std::uint16_t kRestingInterval = 100;

// Tiles, panels and frames count from 1, their arrays from 0: k = 1 gives 0. For k = 0 the result
// wraps to a huge number, which the at() calls in the accessors below reject by throwing.
std::size_t index(int k) {
    return static_cast<std::size_t>(k - 1);
}

} // namespace

TForm1::TForm1(RandomSource& random, QWidget* parent)
    : QWidget(parent), ui(new Ui::TForm1), random_(random), timer1_(new QTimer(this)) {
    setFont(FontSetup::windowFont());
    ui->setupUi(this);
    setUpControls();
    connectHandlers();
    // The board timer counts from the moment the layout is loaded.
    timer1_->setInterval(kBoardTimerMs);
    timer1_->start();
    WindowPlacement::centerOnScreen(this);
    ErrorGuard::run(this, [this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

TAnimatedZovoZad* TForm1::Vista(int i) const {
    TAnimatedZovoZad* tile = vistas_.at(index(i));
    // Only a start-up that failed half-way leaves a tile missing; handlers report it, not crash.
    if (!tile)
        throw AppError(tr("La vista %1 no se pudo crear al arrancar").arg(i));
    return tile;
}

void TForm1::setUpControls() {
    BoardLook::dress(this, *ui);
    for (int k = 1; k <= BoardModel::ViewCount; ++k) {
        panels_[index(k)] = findChild<BoardPanel*>(QStringLiteral("Panel%1").arg(k));
        shapes_[index(k)] = findChild<Shape*>(QStringLiteral("Shape%1").arg(k));
        Panel(k)->setColor(BoardGeometry::colour(BoardModel::ColorTablero));
        Panel(k)->setAccessibleName(PlaceNames::square(k));
        RedFrame(k)->setAccessibleName(PlaceNames::square(k));
    }
    redFrames_ = new RedFrames(this, shapes_);
    redFrames_->hideAll();
    drag_ = std::make_unique<DragHandlers>(vistas_, panels_, *redFrames_);
    new FocusRing(this);
    // Every control keeps the pointer to itself: the window hears only moves over bare board.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);
    placement_ =
        new PlacementController(this, vistas_, panels_, [this] { return model_.Corregido; });
}

void TForm1::connectHandlers() {
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1Timer(timer1_); });
    connect(placement_, &PlacementController::squareClicked, redFrames_, &RedFrames::explain);
    for (BoardPanel* panel : panels_)
        connect(panel, &BoardPanel::clicked, this, [this, panel] { Panel1Click(panel); });
    const auto guarded = [this](auto handler) {
        return
            [this, handler] { ErrorGuard::run(this, [this, handler] { (this->*handler)(this); }); };
    };
    connect(ui->Open, &QPushButton::clicked, this, guarded(&TForm1::OpenClick));
    connect(ui->Correct, &QPushButton::clicked, this, guarded(&TForm1::CorrectClick));
    connect(ui->BitBtn2, &QPushButton::clicked, this, guarded(&TForm1::BitBtn2Click));
    connect(ui->BitBtn1, &QPushButton::clicked, this, guarded(&TForm1::BitBtn1Click));
    connect(ui->BitBtn3, &QPushButton::clicked, this, guarded(&TForm1::BitBtn3Click));
    connect(ui->Op1, &QPushButton::clicked, this, guarded(&TForm1::Op1Click));
    ui->QuorMail1->OnBeginDocument = std::bind_front(&TForm1::QuorMail1BeginDocument, this);
    ui->QuorMail1->OnEndDocument = std::bind_front(&TForm1::QuorMail1EndDocument, this);
    ui->QuorMail1->OnCancelSend = std::bind_front(&TForm1::QuorMail1CancelSend, this);
    ui->QuorMail1->OnErrorSend = std::bind_front(&TForm1::QuorMail1ErrorSend, this);
    ui->QuorMail1->OnUnconfirmedSend = std::bind_front(&TForm1::QuorMail1UnconfirmedSend, this);
}

void TForm1::FormCreate(QObject* sender) {
    model_.baraja(random_);
    model_.Aciertos = 0;
    model_.TotalVistas = 0;
    const QImage& sheet = ui->Image1->picture();
    for (int i = 1; i <= BoardModel::ViewCount; ++i) {
        auto* tile = new TAnimatedZovoZad(this);
        tile->setRandomSource(random_);
        // Tiles lie above every drawn control and below every windowed one, in creation order.
        tile->stackUnder(Panel(1));
        vistas_[index(i)] = tile;
        tile->setAccessibleName(tr("Vista %1").arg(i));
        placement_->adopt(tile);
        drag_->bindMove(tile);
        drag_->bindRelease(tile);
        tile->setColumns(1);
        tile->setRows(1);
        dealView(i, sheet);
        tile->setReversePlay(false);
        tile->setEnabled(true);
        tile->setVisible(true);
    }
    placeTilesAtHome();
    model_.Corregido = false;
    ui->figura->setText(QString());
    BitBtn1Click(sender);
}

// Sets picture, number and destination but does not move the tile; both callers follow with
// placeTilesAtHome once all tiles are dealt.
void TForm1::dealView(int i, const QImage& sheet) {
    TAnimatedZovoZad* tile = Vista(i);
    tile->setBitmap(SheetCutter::cutView(sheet, i));
    tile->setNumVista(i);
    headHome(i);
    tile->setInterval(kRestingInterval);
}

void TForm1::headHome(int i) {
    const BoardPoint home = model_.homeSlot(i);
    Vista(i)->setDestinyX(home.x);
    Vista(i)->setDestinyY(home.y);
    PlaceNames::describe(Vista(i), 0);
}

void TForm1::placeTilesAtHome() {
    // The tiles jump to their slots; there is no glide.
    for (int i = 1; i <= BoardModel::ViewCount; ++i) {
        const BoardPoint home = model_.homeSlot(i);
        Vista(i)->move(home.x, home.y);
        Vista(i)->show();
    }
    placement_->orderTabs(ui->BitBtn3);
}

void TForm1::BitBtn1Click(QObject*) {
    TAboutBox box(this);
    box.exec();
}

void TForm1::OpenClick(QObject* sender) {
    prepareOpening();
    const QString fileName = SheetDialog::choose(this);
    // The preparation is not undone on cancel: the tiles can be dragged and corrected again, and
    // the frames of the last correction go when the timer fires.
    if (fileName.isEmpty())
        return;
    readSheet(fileName, sender);
}

void TForm1::openSheet(const QString& fileName) {
    ErrorGuard::run(this, [this, &fileName] {
        prepareOpening();
        readSheet(fileName, ui->Open);
    });
}

void TForm1::prepareOpening() {
    placement_->drop();
    for (int i = 1; i <= BoardModel::ViewCount; ++i) {
        drag_->bindMove(Vista(i));
        headHome(i);
    }
    model_.Corregido = false;
    if (!timer1_->isActive())
        timer1_->start();
}

void TForm1::readSheet(const QString& fileName, QObject* sender) {
    openDialogFileName_ = fileName;
    // Loading comes first: if it throws, the old picture, name label and tiles all stay as they
    // were.
    ui->Image1->setPicture(PictureLoader::load(fileName));
    ui->figura->setText(QFileInfo(fileName).fileName());
    ui->figura->adjustSize();
    LeerVistas(sender);
}

void TForm1::LeerVistas(QObject*) {
    model_.baraja(random_);
    const QImage& sheet = ui->Image1->picture();
    for (int i = 1; i <= BoardModel::ViewCount; ++i)
        dealView(i, sheet);
    placeTilesAtHome();
    model_.sheetDealt();
    dealtSheet_ = QFileInfo(openDialogFileName_).fileName();
    SheetCutter::loadCompanions(openDialogFileName_, *ui->Figura1, *ui->Figura2);
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    drag_->FormMouseMove();
}

// Acts as a single shot: it stops its own timer, and only prepareOpening starts it again. The
// panels are shown only while Corregido is false, because after a correction they would cover the
// tiles on their squares.
void TForm1::Timer1Timer(QObject*) {
    if (!model_.Corregido) {
        for (BoardPanel* panel : panels_)
            panel->show();
    }
    timer1_->stop();
    RestaurarPaneles();
}

void TForm1::Panel1Click(QObject* sender) {
    auto* panel = qobject_cast<BoardPanel*>(sender);
    // A hidden panel receives no clicks, so a click in practice uncovers what lies beneath;
    // Timer1Timer and BitBtn2Click bring the panel back.
    if (panel)
        panel->setVisible(!panel->isVisible());
}

void TForm1::RestaurarPaneles() {
    drag_->RestaurarPaneles();
}

void TForm1::CorrectClick(QObject*) {
    if (model_.Corregido)
        return;
    placement_->drop();
    // A view is right where it shows the drawing of the view that belongs there.
    const Diagnosis diagnosis(BoardReading::placement(vistas_));
    for (int j = 1; j <= BoardModel::ViewCount; ++j) {
        TAnimatedZovoZad* tile = Vista(j);
        tile->OnMouseMove = nullptr;
        Panel(j)->hide();
        if (!diagnosis.isRight(j))
            redFrames_->show(j, diagnosis.sentence(j));
        const BoardPoint place = BoardModel::posPaneles(j);
        tile->setDestinyX(place.x);
        tile->setDestinyY(place.y);
        PlaceNames::describe(tile, j);
        tile->setInterval(kRestingInterval);
    }
    redFrames_->announce();
    const auto counted = model_.recordCorrection(diagnosis.rightCount());
    if (!counted)
        return;
    BoardLook::showScore(*ui, model_);
    // The record adds up to the score: a correction that adds nothing to it makes no row.
    if (counted->right == 0 && counted->dealt == 0)
        return;
    runRecord_.add(
        diagnosis.row(QDateTime::currentDateTime(), model_, dealtSheet_, counted->dealt));
    // Written once the corrected board is on screen, so that the disk never holds it back; a
    // record that cannot be written takes nothing else with it.
    LateCall::post(this, [this] { ErrorGuard::run(this, [this] { writeRecord(); }); });
}

void TForm1::writeRecord() {
    runRecord_.nameUnsent(model_.NombreAlumno, model_.CursoGrupo);
    if (SchoolSettings::keepsRecord())
        runRecord_.writeHistory(SheetFiles::recordFilePath());
}

void TForm1::BitBtn2Click(QObject*) {
    placement_->drop();
    for (int j = 1; j <= BoardModel::ViewCount; ++j) {
        Vista(j)->setInterval(DragHandlers::HomeInterval);
        Vista(j)->setAccepted(false);
        // They glide back to where they were last sent: home, or after a correction their square.
        PlaceNames::describe(Vista(j), model_.Corregido ? j : 0);
        Panel(j)->show();
    }
}

void TForm1::setDatosBox(TDatosBox* box) {
    datosBox_ = box;
    // The rows of this run take the pupil data as soon as they are given.
    connect(box, &TDatosBox::stored, this,
            [this] { ErrorGuard::run(this, [this] { writeRecord(); }); });
}

void TForm1::BitBtn3Click(QObject*) {
    if (!datosBox_)
        return;
    // show does not wait for the box to close. raise and activateWindow bring forward a box that
    // is already open behind this window.
    datosBox_->show();
    datosBox_->raise();
    datosBox_->activateWindow();
    datosBox_->setHeading(tr("Prácticas de Revadiz Ivuvode"));
}

void TForm1::Op1Click(QObject*) {
    // The file is written from the report's own lines: a text edit would turn no-break spaces
    // into plain ones. The hidden memo shows the same lines.
    const QStringList block = Report::block(model_);
    report_.append(block);
    for (const QString& line : block)
        ui->Memo1->appendPlainText(line);
    const QString path = SheetFiles::resultsFilePath();
    resultsFile_.save(path, report_.lines());
    // The rows so far go under the name the report carries; the report goes all the same when
    // the history cannot be written.
    ErrorGuard::run(this, [this] { writeRecord(); });
    runRecord_.markSent();
    // The mail carries this run alone, not the account's history of earlier pupils.
    const QString folder = SheetFiles::outgoingFolder(runRecord_.run());
    const QString record = runRecord_.writeForMail(folder, path);
    TQuorMail* mail = ui->QuorMail1;
    mail->setSource(path);
    mail->setAddDate(true);
    mail->setAttachment(true);
    mail->setExtraAttachments(record.isEmpty() ? QStringList() : QStringList{record});
    mail->setBundleFile(QDir(folder).filePath(MailBundle::FileName));
    mail->setDestinatary(Report::recipient());
    mail->setSubject(Report::Subject);
    mail->Send();
}

void TForm1::QuorMail1BeginDocument(TQuorMail*, const QString&) {
    sendTroubled_ = false;
    MailNotices::showInstructions(this);
}

void TForm1::QuorMail1CancelSend(TQuorMail* sender, const QString&) {
    // Without a mail program the send ends as cancelled: say so, and where the report is.
    sendTroubled_ = true;
    MailNotices::showNoMailProgram(this, sender->Source());
}

void TForm1::QuorMail1ErrorSend(TQuorMail* sender, std::uint32_t, const QString& errorMessage) {
    sendTroubled_ = true;
    MailNotices::showMailFailed(this, errorMessage, sender->Source());
}

void TForm1::QuorMail1UnconfirmedSend(TQuorMail*, const QString&) {
    sendTroubled_ = true;
    MailNotices::showMaybeWithoutFiles(this, SheetFiles::outgoingFolder(runRecord_.run()));
}

void TForm1::QuorMail1EndDocument(TQuorMail*, const QString&) {
    // "finalizado" only when the message took the files with it; otherwise the pupil has just
    // been told what to do.
    if (!sendTroubled_)
        MailNotices::showFinished(this);
}
