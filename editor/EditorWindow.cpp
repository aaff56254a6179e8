/*
 * Runs the main window in which a teacher paints two block objects and turns them into a sheet.
 * Painting, titles and tools become commands on undo_, whose callback brings the changed place
 * into view and calls changed. That refreshes the window and starts a background check, whose
 * result comes back to fill the preview, the 3D view and the messages. Opening a file replaces the
 * model directly and clears the history instead. The file path, load notes and remembered layers
 * live outside the history and are reset by the file actions.
 */
#include "EditorWindow.h"

#include "CellArt.h"
#include "EditCommands.h"
#include "FileDialogs.h"
#include "LoadNotes.h"
#include "ModelText.h"
#include "ObjectTools.h"
#include "SheetKeeper.h"
#include "ui_EditorWindow.h"

#include "model/SheetFiles.h"
#include "platform/GuideHelp.h"
#include "platform/SafeFile.h"
#include "sheets/MeshFile.h"
#include "sheets/SheetRules.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::EditorWindow>()),
      kinds_(new QButtonGroup(this)), keeper_(new SheetKeeper(this)) {
    ui_->setupUi(this);
    // QUndoStack accepts a limit only while it is empty, so this comes before anything can be
    // pushed.
    undo_.setUndoLimit(UndoSteps);
    ui_->grid->setModel(&model_);
    ui_->layers->setModel(&model_);
    ui_->objects->setUsesScrollButtons(false);
    ui_->objects->addTab(tr("Primer objeto (sistema europeo)"));
    ui_->objects->addTab(tr("Segundo objeto (sistema americano)"));
    ui_->preview->setMinimumHeight(ui_->preview->minimumSizeHint().height());
    CellArt::fillPalette(ui_->palette, kinds_);
    connectFileActions();
    connectEditActions();
    connectTools();
    // The tabs are added before this connects them: the first one added becomes current, and its
    // signal would run showObject in the middle of the setup.
    connectParts();
    folder_ = QDir::homePath();
    // Called directly, since no signal has yet told the grid, the strip and the caption which
    // layer to show.
    showLayer(0);
    // What an interrupted save left in the teachers' folder goes at the start.
    SafeFile::removeLeftoversIn(SheetFiles::teachersFolder(),
                                {QStringLiteral("bmp"), QStringLiteral("pdf")});
    changed();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::connectFileActions() {
    connect(ui_->newModel, &QAction::triggered, this, &EditorWindow::newModel);
    connect(ui_->openModel, &QAction::triggered, this, &EditorWindow::openClick);
    connect(ui_->saveModel, &QAction::triggered, this, &EditorWindow::saveModel);
    connect(ui_->saveModelAs, &QAction::triggered, this, &EditorWindow::saveModelAs);
    connect(ui_->saveSheet, &QAction::triggered, this,
            [this] { keeper_->save(model_, sheetName()); });
    connect(ui_->tryOut, &QAction::triggered, this,
            [this] { keeper_->tryOut(model_, sheetName()); });
    connect(ui_->printSheet, &QAction::triggered, this,
            [this] { keeper_->print(model_, sheetName()); });
    connect(ui_->exportPdf, &QAction::triggered, this,
            [this] { keeper_->exportPdf(model_, sheetName()); });
    // Goes through closeEvent, so quitting from the menu asks about unsaved changes too.
    connect(ui_->quit, &QAction::triggered, this, &QWidget::close);
    ui_->menuHelp->addAction(GuideHelp::action(this, QKeySequence::HelpContents));
    connect(keeper_, &SheetKeeper::told, this,
            [this](const QString& message) { statusBar()->showMessage(message); });
}

void EditorWindow::connectEditActions() {
    ui_->redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {ui_->undo, ui_->redo})
        action->setShortcutContext(Qt::ApplicationShortcut);
    connect(ui_->undo, &QAction::triggered, &undo_, &QUndoStack::undo);
    connect(ui_->redo, &QAction::triggered, &undo_, &QUndoStack::redo);
    connect(&undo_, &QUndoStack::canUndoChanged, ui_->undo, &QAction::setEnabled);
    connect(&undo_, &QUndoStack::canRedoChanged, ui_->redo, &QAction::setEnabled);
    // The stack signals only when its state changes, so the disabled state of an empty history is
    // set by hand.
    ui_->undo->setEnabled(false);
    ui_->redo->setEnabled(false);
    // The title and the layer box would take Ctrl+Z for their own undo: the model's history
    // holds their changes too.
    ui_->title->installEventFilter(this);
    ui_->layer->installEventFilter(this);
    connect(&undo_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
}

void EditorWindow::connectTools() {
    using ObjectTools::Axis;
    // Connects an action to a function that returns a changed copy of the model. The object is
    // read when the action is triggered, not here, and the action's text without its & names the
    // undo step. With layer set, undo and redo return to the layer shown at that time; otherwise
    // -1 leaves the layer alone.
    const auto tool = [this](QAction* action, auto make, bool layer = false) {
        connect(action, &QAction::triggered, this, [this, action, make, layer] {
            apply(make(object()), action->text().remove(QLatin1Char('&')),
                  layer ? ui_->grid->layer() : -1);
        });
    };
    // 1 - o is the other object: 0 gives 1 and 1 gives 0.
    tool(ui_->copyObject, [this](int o) { return ObjectTools::copied(model_, o, 1 - o); });
    tool(ui_->clearObject, [this](int o) { return ObjectTools::clearedObject(model_, o); });
    tool(
        ui_->clearLayer,
        [this](int o) { return ObjectTools::clearedLayer(model_, o, ui_->grid->layer()); }, true);
    tool(ui_->mirrorLeftRight,
         [this](int o) { return ObjectTools::mirrored(model_, o, Axis::LeftRight); });
    tool(ui_->mirrorFrontBack,
         [this](int o) { return ObjectTools::mirrored(model_, o, Axis::FrontBack); });
    tool(ui_->turn, [this](int o) { return ObjectTools::turned(model_, o); });
    // Row 0 is the back and layer 0 the bottom, so -1 row moves an object back and +1 layer lifts
    // it. The inner function copies the three steps, as it outlives this call.
    const auto shift = [&](QAction* action, int columns, int rows, int layers) {
        tool(action, [this, columns, rows, layers](int o) {
            return ObjectTools::shifted(model_, o, columns, rows, layers);
        });
    };
    shift(ui_->shiftLeft, -1, 0, 0);
    shift(ui_->shiftRight, 1, 0, 0);
    shift(ui_->shiftBack, 0, -1, 0);
    shift(ui_->shiftFront, 0, 1, 0);
    shift(ui_->shiftUp, 0, 0, 1);
    shift(ui_->shiftDown, 0, 0, -1);
    connect(ui_->home3d, &QAction::triggered, ui_->view3d, &ObjectView::home);
}

void EditorWindow::connectParts() {
    connect(ui_->grid, &LayerGrid::paintAt, this, &EditorWindow::paintCell);
    connect(ui_->grid, &LayerGrid::kindChosen, this,
            [this](int number) { kinds_->button(number)->setChecked(true); });
    // The layer box decides which layer is shown: the grid and the strip only set its value, and
    // its signal calls showLayer. Its range stops steps past either end. The box counts from 1,
    // the code from 0.
    connect(ui_->grid, &LayerGrid::layerStep, this,
            [this](int step) { ui_->layer->setValue(ui_->layer->value() + step); });
    connect(ui_->layers, &LayerStrip::layerChosen, this,
            [this](int layer) { ui_->layer->setValue(layer + 1); });
    connect(ui_->objects, &QTabBar::currentChanged, this, &EditorWindow::showObject);
    connect(ui_->layer, &QSpinBox::valueChanged, this, [this](int value) { showLayer(value - 1); });
    // textEdited comes from typing and not from setText, so the title that changed writes back
    // during an undo does not push another command.
    connect(ui_->title, &QLineEdit::textEdited, this, [this](const QString& text) {
        undo_.push(new TitleCommand(model_, object(), text, [this](const CellPlace& shown) {
            showPlace(shown);
            changed();
        }));
    });
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Consumed unaccepted: the shortcut then goes to the window's actions.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            ui_->redo->shortcuts().contains(QKeySequence(key->keyCombination())))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

int EditorWindow::kind() const {
    return kinds_->checkedId();
}

int EditorWindow::object() const {
    return ui_->objects->currentIndex();
}

QString EditorWindow::sheetPath() const {
    return keeper_->sheetPath();
}

void EditorWindow::paintCell(const CellPlace& place, bool newStroke) {
    // Counted before the test for an unchanged cell: a press on a cell that already has the kind
    // still opens a new stroke, so the drag that follows does not merge into the previous one.
    if (newStroke)
        ++stroke_;
    const SolidModel::Cell cell = CellArt::kind(kind());
    // A cell that keeps its kind pushes nothing, which spares the history a step without effect.
    if (model_.cell(place) == cell)
        return;
    undo_.push(new PaintCommand(model_, place, cell, stroke_, [this](const CellPlace& shown) {
        showPlace(shown);
        changed();
    }));
}

void EditorWindow::apply(const EditorModel& after, const QString& text, int layer) {
    // A tool that changes nothing leaves the history and the redo steps as they are and only says
    // so.
    if (after == model_) {
        statusBar()->showMessage(tr("%1: no cambia nada.").arg(text));
        return;
    }
    undo_.push(new ModelCommand(model_, after, text, {object(), layer, 0, 0},
                                [this](const CellPlace& shown) {
                                    showPlace(shown);
                                    changed();
                                }));
}

void EditorWindow::showPlace(const CellPlace& shown) {
    // The tab goes first: switching it runs showObject, which sets the layer box to that object's
    // remembered layer, and showLayer files a layer under the current tab. Only then is the
    // changed layer set.
    if (shown.object != object())
        ui_->objects->setCurrentIndex(shown.object);
    if (shown.layer >= 0)
        ui_->layer->setValue(shown.layer + 1);
}

void EditorWindow::showObject(int shown) {
    ui_->title->setText(model_.title(shown));
    ui_->layer->setValue(layerOf_[std::size_t(shown)] + 1);
    // Needed besides setValue, which signals only a new value: with both objects at layer 3 the
    // box does not change, and the grid would go on showing the other object.
    showLayer(layerOf_[std::size_t(shown)]);
    startCheck(); // the 3D view shows the object of the tab
}

void EditorWindow::showLayer(int layer) {
    // Remembered for each object, so that switching tabs returns to the layer last shown there.
    layerOf_[std::size_t(object())] = layer;
    ui_->grid->showLayer(object(), layer);
    ui_->layers->showLayer(object(), layer);
    ui_->gridCaption->setText(object() == 0 ? tr("Capa %1 del primer objeto").arg(layer + 1)
                                            : tr("Capa %1 del segundo objeto").arg(layer + 1));
}

void EditorWindow::changed() {
    // Setting the text moves the cursor to the end, which would disturb typing in the middle of a
    // title; while the user types, both texts are already equal.
    if (ui_->title->text() != model_.title(object()))
        ui_->title->setText(model_.title(object()));
    const QString name = path_.isEmpty() ? tr("modelo nuevo") : QFileInfo(path_).fileName();
    // Qt shows the [*] as a star while the window is marked modified, which cleanChanged controls.
    setWindowTitle(tr("%1[*] — Editor de modelos de Revadiz Ivuvode").arg(name));
    ui_->grid->update();
    ui_->layers->update();
    startCheck();
}

void EditorWindow::startCheck() {
    // One sheet is made at a time, from the latest model: a drag paints on at the pointer's pace
    // while the preview catches up.
    if (checking_) {
        // However many changes arrive during a check, they leave one flag and so cause one further
        // check, not one each.
        stale_ = true;
        return;
    }
    checking_ = true;
    stale_ = false;
    // The task gets its own copy of the model, so painting can go on while it is read. The result
    // is queued back to the window's thread, so checking_ and stale_ are used there alone and need
    // no lock.
    pool_.start([this, model = model_] {
        const SheetCheck check = SheetCheck::of(model);
        QMetaObject::invokeMethod(
            this, [this, check] { checked(check); }, Qt::QueuedConnection);
    });
}

void EditorWindow::checked(const SheetCheck& check) {
    // Cleared before the restart, as startCheck would otherwise only set stale_ and no check would
    // run again. An outdated result is dropped without being shown.
    checking_ = false;
    if (stale_)
        return startCheck();
    ui_->preview->setSheet(check.sheet);
    ui_->preview->setTwins(check.twins);
    ui_->view3d->setObject(ModelText::objectOf(model_, object()));
    // The cell found by the check comes first; the one from the load error is marked only when the
    // check names none.
    ui_->grid->setMarked(check.cell ? check.cell : loadCell_);
    showMessages(check);
    emit previewShown();
}

void EditorWindow::showMessages(const SheetCheck& check) {
    QStringList lines = loadNotes_;
    lines << check.faults << check.warnings;
    if (lines.isEmpty())
        lines << tr("La hoja está lista: las doce vistas son distintas.");
    ui_->messages->setText(lines.join(QLatin1Char('\n')));
    // Faults and load notes turn the text red; warnings alone keep the normal colour, though they
    // do replace the line that says the sheet is ready.
    const bool bad = !check.faults.isEmpty() || !loadNotes_.isEmpty();
    ui_->messages->setStyleSheet(bad ? QStringLiteral("color: #b00000;") : QString());
}

void EditorWindow::newModel() {
    // One step of the history, as every tool: Ctrl+Z brings the old model back.
    apply(EditorModel(), tr("Nuevo"));
    // From here on the state lies outside the history: undo restores cells and titles, but not the
    // path, the notes or the layers. Without a path, the next save asks for a name.
    path_.clear();
    suggested_.clear();
    loadNotes_.clear();
    loadCell_.reset();
    keeper_->forget();
    layerOf_ = {};
    // Both remembered layers are now 0, but the widgets still show the old one until this call.
    showObject(object());
    changed();
}

void EditorWindow::openClick() {
    if (!mayDiscard())
        return;
    const QString path = FileDialogs::askOpen(this, folder_);
    if (!path.isEmpty())
        openModel(path);
}

void EditorWindow::refuseOpen(const QString& path, const QString& why) {
    QMessageBox::warning(this, tr("Abrir modelo"),
                         tr("No se abre %1: %2.").arg(QFileInfo(path).fileName(), why));
}

void EditorWindow::openModel(const QString& path) {
    if (MeshFile::formatOf(path)) {
        return refuseOpen(path, tr("es un modelo 3D (STL u OBJ), no un modelo de bloques que "
                                   "se pueda pintar; haga su hoja con revadiz-sheet, junto a un "
                                   "modelo de texto o a otro modelo 3D"));
    }
    const ModelText::Loaded loaded = ModelText::readFile(path);
    // An error without a line number refuses the file before anything in the window has changed.
    // An error with one still opens what was read, with its notes and the cell at fault.
    if (loaded.error && loaded.error->line() == 0)
        return refuseOpen(path, loaded.error->message());
    SafeFile::removeLeftovers(path);
    model_ = loaded.model;
    // The model was replaced without a command, so the old steps hold states of another model and
    // must go.
    undo_.clear();
    keeper_->forget();
    folder_ = QFileInfo(path).absolutePath();
    loadNotes_ = LoadNotes::of(loaded, QFileInfo(path).fileName());
    loadCell_ = loaded.errorCell;
    // Only a whole model keeps its file: saving a part over it would lose the rest.
    path_ = loaded.error ? QString() : path;
    suggested_ = tr("%1 (corregido)").arg(QFileInfo(path).completeBaseName());
    // Clearing made the history clean; this marks the partly read model as unsaved, so that
    // closing asks. With the path empty, saving "cubo.txt" suggests "cubo (corregido).txt".
    if (loaded.error)
        undo_.resetClean();
    if (loadCell_) {
        // Set before the tab is switched, because showObject reads the layer from here.
        layerOf_[std::size_t(loadCell_->object)] = loadCell_->layer;
        ui_->objects->setCurrentIndex(loadCell_->object);
    }
    // Called even after setCurrentIndex, which signals nothing if the tab was already current.
    showObject(object());
    changed();
}

bool EditorWindow::saveModel() {
    return path_.isEmpty() ? saveModelAs() : saveModelTo(path_);
}

bool EditorWindow::saveModelAs() {
    // The suggested name is that of the open file, else the one left by a partly read file, else
    // the sheet's name. Cancelling returns false, which mayDiscard takes as a reason to stay.
    const QString path = FileDialogs::askSave(
        this, {tr("Guardar modelo"), tr("Modelos de texto (*.txt)"), QStringLiteral("txt")},
        folder_,
        (path_.isEmpty() ? suggested_.isEmpty() ? sheetName() : suggested_
                         : QFileInfo(path_).completeBaseName()) +
            QStringLiteral(".txt"));
    return !path.isEmpty() && saveModelTo(path);
}

bool EditorWindow::saveModelTo(const QString& path) {
    // A refusal thrown here and a failed write end in the same message box. Path, clean mark and
    // notes change only after the write, so a failure leaves the model unsaved as before.
    try {
        // A model is text: a surface file is never written over with one.
        if (MeshFile::formatOf(path))
            throw std::runtime_error(
                tr("%1 es un modelo 3D (STL u OBJ): un modelo del editor se guarda como texto, "
                   "en un archivo .txt.")
                    .arg(QFileInfo(path).fileName())
                    .toStdString());
        SafeFile::write(path, ModelText::write(model_).text.toUtf8());
    } catch (const std::exception& error) {
        QMessageBox::critical(this, tr("Guardar modelo"), QString::fromUtf8(error.what()));
        return false;
    }
    path_ = path;
    folder_ = QFileInfo(path).absolutePath();
    // Marks this step as the saved one: undoing past it shows the window as modified, and redoing
    // back to it clears the mark.
    undo_.setClean();
    loadNotes_.clear();
    loadCell_.reset();
    changed();
    statusBar()->showMessage(tr("Modelo guardado en %1").arg(path));
    return true;
}

QString EditorWindow::sheetName() const {
    // The file's name comes first, without its last extension only: "pieza.v2.txt" gives
    // "pieza.v2". Then comes a name made from the first object's title, and a fixed word if that
    // gives nothing.
    if (!path_.isEmpty())
        return QFileInfo(path_).completeBaseName();
    const QString fromTitle = SheetRules::nameFrom(model_.title(0));
    return fromTitle.isEmpty() ? tr("hoja") : fromTitle;
}

// True means the caller may drop the current model.
bool EditorWindow::mayDiscard() {
    if (undo_.isClean())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Cambios sin guardar"),
                    tr("El modelo tiene cambios sin guardar. ¿Quiere guardarlos?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(tr("Guardar"));
    box.button(QMessageBox::Discard)->setText(tr("Descartar"));
    box.button(QMessageBox::Cancel)->setText(tr("Cancelar"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        // A cancelled or failed save returns false, so the changes are not lost by going on.
        return saveModel();
    case QMessageBox::Discard:
        return true;
    // Covers Cancel and also closing the box with Esc.
    default:
        return false;
    }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (mayDiscard())
        event->accept();
    else
        event->ignore();
}
