#pragma once

#include "board/DragHandlers.h"
#include "board/RunRecord.h"
#include "model/BoardModel.h"
#include "model/Report.h"
#include "platform/ResultsFile.h"

#include <QScopedPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class BoardPanel;
class PlacementController;
class QTimer;
class RandomSource;
class RedFrames;
class Shape;
class TAnimatedZovoZad;
class TDatosBox;
class TQuorMail;

namespace Ui {
class TForm1;
}

// The main window: two crosses of target panels, the twelve view tiles, the button strip and
// the score area. It owns the board model and every handler of the board.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window from its layout and runs FormCreate, which ends by showing the
    // information dialog modally; the window itself is not shown yet. Every deal and glide step
    // draws from the given generator.
    explicit TForm1(RandomSource& random, QWidget* parent = nullptr);
    ~TForm1() override;

    BoardModel& model() { return model_; }
    // The pupil data dialog that "&Datos" shows; the program body creates it after the window.
    void setDatosBox(TDatosBox* box);
    // This run's counted corrections, as the results record keeps them.
    const RunRecord& runRecord() const { return runRecord_; }
    const BoardModel& model() const { return model_; }
    const Report& report() const { return report_; }
    // Opens a sheet named on the command line as if the pupil had chosen it with "&Abrir"; an
    // error is shown in an error box.
    void openSheet(const QString& fileName);
    // Tile of view i, panel k, red frame k; all numbered from 1 to 12.
    TAnimatedZovoZad* Vista(int i) const;
    BoardPanel* Panel(int k) const { return panels_.at(std::size_t(k - 1)); }
    PlacementController* placement() const { return placement_; }
    const RedFrames* redFrames() const { return redFrames_; }
    Shape* RedFrame(int k) const { return shapes_.at(std::size_t(k - 1)); }
    QTimer* Timer1() const { return timer1_; }
    int PanelSel() const { return drag_->PanelSel(); }
    std::int32_t PuntoX() const { return drag_->PuntoX(); }
    std::int32_t PuntoY() const { return drag_->PuntoY(); }

    // Handlers, public so that tests and the window's own wiring reach the same entry points.
    void FormCreate(QObject* sender);
    void BitBtn1Click(QObject* sender);
    void BitBtn3Click(QObject* sender);
    void Op1Click(QObject* sender);
    void QuorMail1BeginDocument(TQuorMail* sender, const QString& docName);
    void QuorMail1EndDocument(TQuorMail* sender, const QString& docName);
    void QuorMail1CancelSend(TQuorMail* sender, const QString& docName);
    void QuorMail1ErrorSend(TQuorMail* sender, std::uint32_t errorNumber,
                            const QString& errorMessage);
    void QuorMail1UnconfirmedSend(TQuorMail* sender, const QString& docName);
    void OpenClick(QObject* sender);
    void LeerVistas(QObject* sender);
    void Timer1Timer(QObject* sender);
    void Panel1Click(QObject* sender);
    void CorrectClick(QObject* sender);
    void BitBtn2Click(QObject* sender);
    void RestaurarPaneles();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setUpControls();
    void connectHandlers();
    // The two halves of "&Abrir": around the choice of the file, and after it.
    void prepareOpening();
    void readSheet(const QString& fileName, QObject* sender);
    // Cuts view i from the sheet into its tile, which then rests in its home slot.
    void dealView(int i, const QImage& sheet);
    void headHome(int i);
    void placeTilesAtHome();
    // Puts this run's rows in the results record, those not sent yet under the pupil data given.
    void writeRecord();

    QScopedPointer<Ui::TForm1> ui;
    RandomSource& random_;
    BoardModel model_;
    Report report_;
    ResultsFile resultsFile_;
    RunRecord runRecord_;
    // Whether the last send was told to go wrong, so that "finalizado" is not said after it.
    bool sendTroubled_ = false;
    QTimer* timer1_;
    std::array<TAnimatedZovoZad*, BoardModel::ViewCount> vistas_{};
    std::array<BoardPanel*, BoardModel::ViewCount> panels_{};
    std::array<Shape*, BoardModel::ViewCount> shapes_{};
    RedFrames* redFrames_ = nullptr;
    std::unique_ptr<DragHandlers> drag_;
    PlacementController* placement_ = nullptr;
    QString openDialogFileName_;
    // The file name of the sheet dealt last, for the results record.
    QString dealtSheet_;
    TDatosBox* datosBox_ = nullptr;
};
