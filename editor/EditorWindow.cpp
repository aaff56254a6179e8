#include "EditorWindow.h"

#include "CellArt.h"
#include "EditCommands.h"
#include "LayerGrid.h"
#include "ModelText.h"
#include "SheetPreview.h"

#include "model/SheetFiles.h"
#include "model/SheetPlaces.h"
#include "platform/GuideHelp.h"
#include "platform/SafeFile.h"
#include "platform/SidebarPlaces.h"
#include "sheets/SheetMaker.h"
#include "sheets/Worksheet.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kPupilProgram = QStringLiteral("revadiz-ivuvode");

// The pupil's program beside the editor, as installed and in the build tree, else on PATH.
QString pupilProgram() {
    const QString beside =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + kPupilProgram;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(kPupilProgram);
}

// A sheet's name made from a title: a plain file name, as revadiz-sheet requires.
QString fileNameFrom(const QString& title) {
    QString name;
    for (const QChar c : title.trimmed()) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            continue;
        name += c;
    }
    return name == QStringLiteral(".") || name == QStringLiteral("..") ? QString() : name;
}

} // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent), grid_(new LayerGrid(model_)), objects_(new QTabBar),
      layer_(new QSpinBox), title_(new QLineEdit), kinds_(new QButtonGroup(this)),
      preview_(new SheetPreview), messages_(new QLabel) {
    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(buildEditing());
    auto* right = new QVBoxLayout;
    right->addWidget(preview_);
    messages_->setObjectName(QStringLiteral("messages"));
    messages_->setWordWrap(true);
    messages_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    right->addWidget(messages_, 1);
    layout->addLayout(right, 1);
    setCentralWidget(central);
    buildActions();
    connectParts();
    changed();
}

QWidget* EditorWindow::buildEditing() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    objects_->setObjectName(QStringLiteral("objects"));
    objects_->setUsesScrollButtons(false);
    objects_->addTab(tr("Primer objeto (sistema europeo)"));
    objects_->addTab(tr("Segundo objeto (sistema americano)"));
    column->addWidget(objects_);
    auto* titleRow = new QHBoxLayout;
    auto* titleLabel = new QLabel(tr("&Título:"));
    titleLabel->setBuddy(title_);
    title_->setObjectName(QStringLiteral("title"));
    titleRow->addWidget(titleLabel);
    titleRow->addWidget(title_);
    column->addLayout(titleRow);
    auto* layerRow = new QHBoxLayout;
    auto* layerLabel = new QLabel(tr("&Capa (1 = la de abajo):"));
    layerLabel->setBuddy(layer_);
    layer_->setObjectName(QStringLiteral("layer"));
    layer_->setRange(1, EditorModel::Size);
    layerRow->addWidget(layerLabel);
    layerRow->addWidget(layer_);
    layerRow->addStretch();
    column->addLayout(layerRow);
    column->addWidget(buildPalette());
    column->addWidget(new QLabel(tr("Detrás")), 0, Qt::AlignHCenter);
    grid_->setObjectName(QStringLiteral("grid"));
    column->addWidget(grid_, 0, Qt::AlignHCenter);
    column->addWidget(new QLabel(tr("Delante")), 0, Qt::AlignHCenter);
    column->addStretch();
    return box;
}

QWidget* EditorWindow::buildPalette() {
    auto* palette = new QWidget;
    auto* row = new QHBoxLayout(palette);
    row->setContentsMargins(0, 0, 0, 0);
    for (int number = 0; number <= CellArt::numberOf(SolidModel::Cell::WedgeDownBack); ++number) {
        const SolidModel::Cell cell = CellArt::kind(number);
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("kind%1").arg(number));
        button->setCheckable(true);
        button->setIcon(CellArt::icon(cell));
        button->setIconSize(QSize(32, 32));
        button->setToolTip(QStringLiteral("%1 (%2)").arg(CellArt::name(cell)).arg(number));
        button->setAccessibleName(CellArt::name(cell));
        kinds_->addButton(button, number);
        row->addWidget(button);
    }
    kinds_->button(CellArt::numberOf(SolidModel::Cell::Cube))->setChecked(true);
    row->addStretch();
    return palette;
}

void EditorWindow::buildActions() {
    QMenu* file = menuBar()->addMenu(tr("&Archivo"));
    const auto add = [this](QMenu* menu, const QString& text, const QString& name,
                            QList<QKeySequence> keys, auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    add(file, tr("&Abrir modelo…"), QStringLiteral("openModel"), {QKeySequence::Open},
        &EditorWindow::openClick);
    add(file, tr("&Guardar modelo"), QStringLiteral("saveModel"), {QKeySequence::Save},
        &EditorWindow::saveModel);
    add(file, tr("Guardar modelo &como…"), QStringLiteral("saveModelAs"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, &EditorWindow::saveModelAs);
    file->addSeparator();
    QAction* sheet =
        add(file, tr("Guardar &hoja…"), QStringLiteral("saveSheet"), {}, &EditorWindow::saveSheet);
    QAction* tryIt =
        add(file, tr("&Probar"), QStringLiteral("tryOut"), {Qt::Key_F5}, &EditorWindow::tryOut);
    QAction* print = add(file, tr("Imprimir / P&DF…"), QStringLiteral("printSheet"),
                         {QKeySequence::Print}, &EditorWindow::printSheet);
    file->addSeparator();
    add(file, tr("&Salir"), QStringLiteral("quit"), {QKeySequence::Quit}, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(tr("&Edición"));
    QAction* undo = undo_.createUndoAction(this, tr("&Deshacer"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = undo_.createRedoAction(this, tr("&Rehacer"));
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);

    menuBar()
        ->addMenu(tr("A&yuda"))
        ->addAction(GuideHelp::action(this, QKeySequence::HelpContents));

    QToolBar* bar = addToolBar(tr("Hoja"));
    bar->setObjectName(QStringLiteral("sheetBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(sheet);
    bar->addAction(tryIt);
    bar->addAction(print);
}

void EditorWindow::connectParts() {
    connect(grid_, &LayerGrid::paintAt, this, &EditorWindow::paintCell);
    connect(grid_, &LayerGrid::kindChosen, this,
            [this](int number) { kinds_->button(number)->setChecked(true); });
    connect(grid_, &LayerGrid::layerStep, this,
            [this](int step) { layer_->setValue(layer_->value() + step); });
    connect(objects_, &QTabBar::currentChanged, this, &EditorWindow::showObject);
    connect(layer_, &QSpinBox::valueChanged, this, [this](int value) { showLayer(value - 1); });
    connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) {
        undo_.push(new TitleCommand(model_, objects_->currentIndex(), text, [this] { changed(); }));
    });
    connect(&undo_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
}

int EditorWindow::kind() const {
    return kinds_->checkedId();
}

void EditorWindow::paintCell(const CellPlace& place, bool newStroke) {
    if (newStroke)
        ++stroke_;
    const SolidModel::Cell cell = CellArt::kind(kind());
    if (model_.cell(place) == cell)
        return;
    undo_.push(new PaintCommand(model_, place, cell, stroke_, [this] { changed(); }));
}

void EditorWindow::showObject(int object) {
    grid_->showLayer(object, grid_->layer());
    title_->setText(model_.title(object));
}

void EditorWindow::showLayer(int layer) {
    grid_->showLayer(grid_->object(), layer);
}

void EditorWindow::changed() {
    if (title_->text() != model_.title(objects_->currentIndex()))
        title_->setText(model_.title(objects_->currentIndex()));
    const QString name = path_.isEmpty() ? tr("modelo nuevo") : QFileInfo(path_).fileName();
    setWindowTitle(tr("%1[*] — Editor de modelos de Revadiz Ivuvode").arg(name));
    grid_->update();
    startCheck();
}

void EditorWindow::startCheck() {
    // One sheet is made at a time, from the latest model: a drag paints on at the pointer's pace
    // while the preview catches up.
    if (checking_) {
        stale_ = true;
        return;
    }
    checking_ = true;
    stale_ = false;
    pool_.start([this, model = model_] {
        const SheetCheck check = SheetCheck::of(model);
        QMetaObject::invokeMethod(
            this, [this, check] { checked(check); }, Qt::QueuedConnection);
    });
}

void EditorWindow::checked(const SheetCheck& check) {
    checking_ = false;
    if (stale_)
        return startCheck();
    preview_->setSheet(check.sheet);
    grid_->setMarked(check.cell ? check.cell : loadCell_);
    showMessages(check);
    emit previewShown();
}

void EditorWindow::showMessages(const SheetCheck& check) {
    QStringList lines = loadNotes_;
    lines << check.faults << check.warnings;
    if (lines.isEmpty())
        lines << tr("La hoja está lista: las doce vistas son distintas.");
    messages_->setText(lines.join(QLatin1Char('\n')));
    const bool bad = !check.faults.isEmpty() || !loadNotes_.isEmpty();
    messages_->setStyleSheet(bad ? QStringLiteral("color: #b00000;") : QString());
}

void EditorWindow::openClick() {
    if (!mayDiscard())
        return;
    QFileDialog dialog(this, tr("Abrir modelo"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Modelos de texto (*.txt)"));
    const QString folder = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
    const QString path = askFile(dialog, folder, QString());
    if (!path.isEmpty())
        openModel(path);
}

void EditorWindow::openModel(const QString& path) {
    const ModelText::Loaded loaded = ModelText::readFile(path);
    model_ = loaded.model;
    path_ = path;
    undo_.clear();
    sheetModel_.reset();
    loadNotes_.clear();
    loadCell_ = loaded.errorCell;
    if (loaded.error) {
        loadNotes_ << tr("%1: %2. Se ha cargado lo que hay antes del error.")
                          .arg(QFileInfo(path).fileName(), loaded.error->describe());
    }
    if (loadCell_) {
        loadNotes_ << (loadCell_->object == 0
                           ? tr("La celda del error está marcada en rojo: capa %1, fila %2, "
                                "columna %3 del primer objeto.")
                           : tr("La celda del error está marcada en rojo: capa %1, fila %2, "
                                "columna %3 del segundo objeto."))
                          .arg(loadCell_->layer + 1)
                          .arg(loadCell_->row + 1)
                          .arg(loadCell_->column + 1);
        objects_->setCurrentIndex(loadCell_->object);
        layer_->setValue(loadCell_->layer + 1);
    }
    if (loaded.clipped)
        loadNotes_ << tr("Algunas celdas quedaban fuera de la cuadrícula de 8 × 8 × 8 y se han "
                         "dejado fuera.");
    if (loaded.latin1)
        loadNotes_ << tr("El archivo no estaba en UTF-8: se ha leído como Latin-1 y se guardará "
                         "en UTF-8.");
    showObject(objects_->currentIndex());
    changed();
}

bool EditorWindow::saveModel() {
    return path_.isEmpty() ? saveModelAs() : saveModelTo(path_);
}

bool EditorWindow::saveModelAs() {
    QFileDialog dialog(this, tr("Guardar modelo"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("Modelos de texto (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    const QString folder = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
    const QString path = askFile(dialog, folder, sheetName() + QStringLiteral(".txt"));
    return !path.isEmpty() && saveModelTo(path);
}

bool EditorWindow::saveModelTo(const QString& path) {
    try {
        SafeFile::write(path, ModelText::write(model_).text.toUtf8());
    } catch (const std::exception& error) {
        QMessageBox::critical(this, tr("Guardar modelo"), QString::fromUtf8(error.what()));
        return false;
    }
    path_ = path;
    undo_.setClean();
    loadNotes_.clear();
    loadCell_.reset();
    changed();
    statusBar()->showMessage(tr("Modelo guardado en %1").arg(path));
    return true;
}

QString EditorWindow::sheetName() const {
    if (!path_.isEmpty())
        return QFileInfo(path_).completeBaseName();
    const QString fromTitle = fileNameFrom(model_.title(0));
    return fromTitle.isEmpty() ? tr("hoja") : fromTitle;
}

std::optional<SheetMaker::Sheet> EditorWindow::sheetToKeep(const QString& action) {
    const SheetCheck check = SheetCheck::of(model_);
    if (!check.sheet) {
        QMessageBox::warning(this, action,
                             tr("No se puede hacer la hoja: %1").arg(check.faults.join(' ')));
        return std::nullopt;
    }
    // As in the library: two objects whose views repeat would make a sheet that cannot be graded
    // fairly. A single object always repeats views, and the teacher is asked about that instead.
    if (!check.oneObject && !check.sheet->identicalViews.isEmpty()) {
        const auto [a, b] = check.sheet->identicalViews.first();
        QMessageBox::warning(this, action,
                             tr("No se guarda la hoja: las vistas %1 y %2 son el mismo dibujo y el "
                                "alumnado no podría distinguirlas. Cambie uno de los objetos.")
                                 .arg(a)
                                 .arg(b));
        return std::nullopt;
    }
    if (check.oneObject &&
        QMessageBox::question(this, action,
                              tr("La hoja tendría un solo objeto y sus dos cruces repetirían "
                                 "vistas: el alumnado no podría distinguirlas. ¿Guardarla así?"),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return std::nullopt;
    return check.sheet;
}

bool EditorWindow::saveSheet() {
    const auto sheet = sheetToKeep(tr("Guardar hoja"));
    if (!sheet)
        return false;
    const QString folder = SheetFiles::teachersFolder();
    QDir().mkpath(folder);
    QFileDialog dialog(this, tr("Guardar hoja"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("Archivos de 12 imágenes (*.bmp)"));
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    SidebarPlaces::apply(dialog, SheetPlaces::forSaving());
    const QString path = askFile(dialog, folder, sheetName() + QStringLiteral(".bmp"));
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    try {
        SheetMaker::write(*sheet, info.absolutePath(), info.completeBaseName());
    } catch (const std::exception& error) {
        QMessageBox::critical(this, tr("Guardar hoja"), QString::fromUtf8(error.what()));
        return false;
    }
    sheetPath_ =
        info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".bmp");
    sheetModel_ = model_;
    statusBar()->showMessage(tr("Hoja guardada en %1").arg(sheetPath_));
    return true;
}

void EditorWindow::printSheet() {
    const QString action = tr("Imprimir / PDF");
    const auto sheet = sheetToKeep(action);
    if (!sheet)
        return;
    const QString folder = SheetFiles::teachersFolder();
    QDir().mkpath(folder);
    QFileDialog dialog(this, action);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("Fichas para imprimir (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString path = askFile(dialog, folder, sheetName() + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    const QString title = model_.title(0).isEmpty() ? sheetName() : model_.title(0);
    try {
        Worksheet(*sheet, title).write(path);
    } catch (const std::exception& error) {
        QMessageBox::critical(this, action, QString::fromUtf8(error.what()));
        return;
    }
    statusBar()->showMessage(tr("Ficha guardada en %1").arg(path));
}

void EditorWindow::tryOut() {
    if ((sheetPath_.isEmpty() || sheetModel_ != model_) && !saveSheet())
        return;
    const QString program = pupilProgram();
    if (program.isEmpty() || !QProcess::startDetached(program, {sheetPath_})) {
        QMessageBox::critical(this, tr("Probar"),
                              tr("No se encuentra el programa del alumno, %1, junto al editor ni "
                                 "en el PATH.")
                                  .arg(kPupilProgram));
    }
}

QString EditorWindow::askFile(QFileDialog& dialog, const QString& folder,
                              const QString& suggested) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(folder);
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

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
        return saveModel();
    case QMessageBox::Discard:
        return true;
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
