// The main window: controls, menus and handlers; the run itself lives in the engine.
#include "app/windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <fstream>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/source_input.h"
#include "app/text_tools.h"
#include "app/tmx.h"
#include "app/translation_driver.h"
#include "app/windows/bilingual_viewer.h"
#include "app/windows/help_window.h"
#include "app/windows/source_box.h"
#include "app/windows/startup.h"
#include "app/windows/widgets.h"
#include "app/windows/window_reporter.h"
#include "dictionary/windows/conversion_window.h"
#include "dictionary/windows/registration_window.h"
#include "table/cp932.h"
#include "table/letters.h"

namespace esp {

namespace {

// The first part of the caption: the product label at load and after a paste, the file label once
// a source file has opened. The version always follows it.
const QString kProductLabel = QStringLiteral("エス日パルビノ ");
const QString kFileProductLabel = QStringLiteral("パルビノ95 ");
const QString kVersion = QStringLiteral("Ver. 2.00 ");

// Paths cross between Qt and the standard library through the local 8-bit file-name encoding.
// fromPath is the inverse of toPath.
std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// Sets a box only when its text changes, so the caret and the undo history survive a refresh.
void setBox(QPlainTextEdit* box, std::u16string_view text)
{
    const QString shown = toBoxText(text);
    if (box->toPlainText() != shown) {
        box->setPlainText(shown);
    }
}

QPlainTextEdit* makeBox(QWidget* parent, const QString& name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

}  // namespace

// The order matters here. Form_Load reads settings_ and sets the controls, so both must exist
// before it runs. The hooks and callbacks registered here capture this, and the destructor removes
// them.
honyaku::honyaku(Engine& engine, WindowReporter& reporter, Options options, QWidget* parent)
    : QMainWindow(parent), engine_(engine), reporter_(reporter), options_(std::move(options))
{
    setObjectName(QStringLiteral("honyaku"));
    // An empty settingsFile selects the user's native settings under the application and
    // organization name; any other value is taken as the path of an INI file.
    settings_ = options_.settingsFile.isEmpty()
                    ? std::make_unique<QSettings>(QStringLiteral("espalvino"), QStringLiteral("espalvino"))
                    : std::make_unique<QSettings>(options_.settingsFile, QSettings::IniFormat);
    buildControls();
    buildMenus();
    // The run writes the engine's bilingual file; its end opens this window's viewer.
    engine_.bilingualFile().showViewer = [this] { showBilingualViewer(); };
    engine_.run().setHooks(engine_.bilingualFile());
    reporter_.setParent(this);
    // Inside a long step the boxes show what the engine has reached before the window repaints.
    reporter_.setBeforeEvents([this] { showRun(); });
    Form_Load();
}

// The engine and the reporter are held by reference and not owned by the window, so every callback
// that captures this is removed here. After that, neither can call into the destroyed window.
honyaku::~honyaku()
{
    reporter_.setBeforeEvents({});
    engine_.run().resetHooks();
    engine_.bilingualFile().showViewer = nullptr;
}

void honyaku::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);

    Image1 = new QFrame(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::HLine);
    Image1->setFrameShadow(QFrame::Sunken);

    Text1 = new SourceBox(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2 = makeBox(central, QStringLiteral("Text2"));
    // The gloss lines its columns up by code page 932 widths: a full-width character is two
    // half-width ones, as in a fixed-width Japanese face.
    Text2->setFont(glossFont());
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    // This placeholder does not last: Form_Load clears the run's gloss, and showRun then writes
    // that empty text into the box.
    Text2->setPlainText(QStringLiteral("Text2"));
    Text3 = makeBox(central, QStringLiteral("Text3"));

    // This shows run.kensu, refreshed by each showRun; it cannot take focus or be edited.
    kensu = new QLineEdit(QStringLiteral("( 1 )"), central);
    kensu->setObjectName(QStringLiteral("kensu"));
    kensu->setFrame(false);
    kensu->setReadOnly(true);
    kensu->setMaximumWidth(90);
    kensu->setFocusPolicy(Qt::NoFocus);

    jikko = makeButton(central, QStringLiteral("jikko"), QStringLiteral("翻訳"));
    nextB = makeButton(central, QStringLiteral("nextB"), QStringLiteral("次データ"));
    pasteBT = makeButton(central, QStringLiteral("pasteBT"), QStringLiteral("貼り付け"));
    clearB = makeButton(central, QStringLiteral("clearB"), QStringLiteral("ｸﾘｱｰ"));
    getdata = makeButton(central, QStringLiteral("getdata"), QStringLiteral("get"));
    // The get button is always hidden; only code that calls getdata_Click reaches it.
    getdata->setVisible(false);

    auto* modeFrame = new QGroupBox(QStringLiteral("ﾓｰﾄﾞ"), central);
    taiwaMODE = new QRadioButton(QStringLiteral("対話"), modeFrame);
    taiwaMODE->setObjectName(QStringLiteral("taiwaMODE"));
    ikkatsuM = new QRadioButton(QStringLiteral("一括"), modeFrame);
    ikkatsuM->setObjectName(QStringLiteral("ikkatsuM"));
    auto* modeLayout = new QVBoxLayout(modeFrame);
    modeLayout->addWidget(taiwaMODE);
    modeLayout->addWidget(ikkatsuM);

    auto* outputFrame = new QGroupBox(QStringLiteral("ﾌｧｲﾙ出力"), central);
    Check1 = new QCheckBox(QStringLiteral("逐語訳"), outputFrame);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    Check2 = new QCheckBox(QStringLiteral("訳文"), outputFrame);
    Check2->setObjectName(QStringLiteral("Check2"));
    auto* outputLayout = new QVBoxLayout(outputFrame);
    outputLayout->addWidget(Check1);
    outputLayout->addWidget(Check2);

    Command1 = makeButton(central, QStringLiteral("Command1"), QStringLiteral("dump2"));
    editor = makeButton(central, QStringLiteral("editor"), QStringLiteral("Dmp"));
    spacegyo = makeButton(central, QStringLiteral("spacegyo"), QStringLiteral("抽出"));
    jishohenkan = makeButton(central, QStringLiteral("jishohenkan"), QStringLiteral("辞書変換"));
    // These development buttons start hidden. Form_Load shows them once it knows whether
    // development mode is on.
    for (QPushButton* button : {Command1, editor, spacegyo, jishohenkan}) {
        button->setVisible(false);
    }

    auto* boxes = new QVBoxLayout;
    auto* sourceHeader = new QHBoxLayout;
    sourceHeader->addWidget(new QLabel(QStringLiteral("原文"), central));
    sourceHeader->addStretch(1);
    sourceHeader->addWidget(kensu);
    boxes->addLayout(sourceHeader);
    // The stretch factors share the height 3:4:2 among the source, the gloss and the translation.
    boxes->addWidget(Text1, 3);
    boxes->addWidget(new QLabel(QStringLiteral("逐語訳"), central));
    boxes->addWidget(Text2, 4);
    boxes->addWidget(new QLabel(QStringLiteral("訳文"), central));
    boxes->addWidget(Text3, 2);

    auto* buttons = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{jikko, nextB, pasteBT, clearB, modeFrame, outputFrame}) {
        buttons->addWidget(w);
    }
    // The stretch pushes the development buttons to the bottom of the column.
    buttons->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{getdata, editor, Command1, spacegyo, jishohenkan}) {
        buttons->addWidget(w);
    }

    auto* columns = new QHBoxLayout;
    columns->addLayout(boxes, 1);
    columns->addLayout(buttons);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(Image1);
    layout->addLayout(columns, 1);

    connect(jikko, &QPushButton::clicked, this, &honyaku::jikko_Click);
    connect(nextB, &QPushButton::clicked, this, &honyaku::nextB_Click);
    connect(pasteBT, &QPushButton::clicked, this, &honyaku::pasteBT_Click);
    connect(clearB, &QPushButton::clicked, this, &honyaku::clearB_Click);
    connect(getdata, &QPushButton::clicked, this, &honyaku::getdata_Click);
    connect(Command1, &QPushButton::clicked, this, &honyaku::Command1_Click);
    connect(editor, &QPushButton::clicked, this, &honyaku::editor_Click);
    connect(spacegyo, &QPushButton::clicked, this, &honyaku::spacegyo_Click);
    connect(jishohenkan, &QPushButton::clicked, this, &honyaku::openConversion);
    connect(Text1, &SourceBox::pasteRequested, this, &honyaku::Text1_Paste);
    // Whatever the box pastes goes through convertPastedText first.
    Text1->setPasteConversion([this](const QString& text) { return convertPastedText(text); });
    connect(taiwaMODE, &QRadioButton::clicked, this, [this] { Text1->setFocus(); });
    // A batch reads the mode after each sentence: choosing "対話" stops it after the one in hand.
    connect(taiwaMODE, &QRadioButton::toggled, this, &honyaku::syncControls);
    connect(Check1, &QCheckBox::toggled, this, &honyaku::syncControls);
    connect(Check2, &QCheckBox::toggled, this, &honyaku::syncControls);
}

// Registration and help are actions placed directly on the menu bar, with no submenu. Quit goes
// through close, so closeEvent can defer it.
void honyaku::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    openAction = file->addAction(QStringLiteral("開く"), this, [this] { openFile(SourceMenuItem::Plain); });
    openUtf8Action =
        file->addAction(QStringLiteral("開く (UTF-8)"), this, [this] { openFile(SourceMenuItem::Utf8); });
    bilingualAction = file->addAction(QStringLiteral("対訳ﾌｧｲﾙ表示"), this, &honyaku::showBilingualFile);
    tmxAction = file->addAction(QStringLiteral("対訳をTMXで保存"), this, &honyaku::saveTmx);
    conversionAction = file->addAction(QStringLiteral("辞書変換"), this, &honyaku::openConversion);
    file->addSeparator();
    quitAction = file->addAction(QStringLiteral("終了"), this, &QWidget::close);

    registrationAction = menuBar()->addAction(QStringLiteral("辞書登録(&D)"));
    connect(registrationAction, &QAction::triggered, this, &honyaku::openRegistration);

    QMenu* other = menuBar()->addMenu(QStringLiteral("その他"));
    savedDataAction = other->addAction(QStringLiteral("保存データ表示"), this, &honyaku::showSavedData);
    blankLinesAction = other->addAction(QStringLiteral("行間空け"), this, &honyaku::spaceLines);

    helpAction = menuBar()->addAction(QStringLiteral("ﾍﾙﾌﾟ"));
    connect(helpAction, &QAction::triggered, this, &honyaku::openHelp);
}

void honyaku::Form_Load()
{
    // Centred on the screen, unless the last session left its place.
    resize(960, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    // On first start the stored geometry is empty, restoring it fails, and the centred placement
    // stays.
    restoreGeometry(settings_->value(QStringLiteral("geometry")).toByteArray());

    // Interactive mode unless the user left batch mode on last time; the file output as the
    // user left it.
    const bool batch = settings_->value(QStringLiteral("mode")).toString() == QStringLiteral("batch");
    (batch ? ikkatsuM : taiwaMODE)->setChecked(true);
    Check1->setChecked(settings_->value(QStringLiteral("glossToFile"), true).toBool());
    Check2->setChecked(settings_->value(QStringLiteral("translationToFile"), false).toBool());
    // Next data stays disabled until a run enables it.
    engine_.run().bilingualState = -1;
    engine_.run().nextBEnabled = false;

    ensureDictionaryOpen(engine_);

    engine_.run().Text1.clear();
    engine_.run().Text2.clear();
    engine_.run().sentenceIndex = 0;

    // Either the option or the window's own test of the program directory turns development mode
    // on.
    developmentMode_ = options_.developmentMode || isInDevelopmentDirectory(options_.programDir);
    for (QPushButton* button : {Command1, editor, spacegyo, jishohenkan}) {
        button->setVisible(developmentMode_);
    }

    engine_.run().windowTitle = u" 無題 ";
    captionLabel_ = kProductLabel;
    updateCaption();
    engine_.run().kensu = u"( 1 )";
    // The setChecked calls above already fired syncControls, but that was before developmentMode_
    // was set. This call passes the final value to the driver.
    syncControls();
    showRun();
}

// The window's choices are copied into the driver's controls and the trace. This happens before
// each run and whenever the mode or a tick changes.
void honyaku::syncControls()
{
    RunControls& controls = engine_.driver().controls;
    controls.mode = ikkatsuM->isChecked() ? RunMode::Batch : RunMode::Interactive;
    controls.glossTicked = Check1->isChecked();
    controls.translationTicked = Check2->isChecked();
    controls.developmentMode = developmentMode_;
    engine_.trace().glossTicked = controls.glossTicked;
    engine_.trace().translationTicked = controls.translationTicked;
}

void honyaku::updateCaption()
{
    // With the start-up values this gives "エス日パルビノ Ver. 2.00   ( 無題 )".
    setWindowTitle(captionLabel_ + kVersion + QStringLiteral("  (") + toQString(engine_.run().windowTitle) +
                   QStringLiteral(")"));
}

// pullBoxes is the inverse of showRun. It must come before any engine call that reads the boxes,
// or the user's edits would be lost.
void honyaku::pullBoxes()
{
    engine_.run().Text1 = fromBoxText(Text1->toPlainText());
    engine_.run().Text2 = fromBoxText(Text2->toPlainText());
    engine_.run().Text3 = fromBoxText(Text3->toPlainText());
}

void honyaku::showRun()
{
    const TranslationRun& run = engine_.run();
    setBox(Text1, run.Text1);
    setBox(Text2, run.Text2);
    setBox(Text3, run.Text3);
    kensu->setText(toQString(run.kensu));
    // The enabled states follow the run on each refresh, for instance when nextBEnabled changes.
    updateControls();
}

taiyakuF* honyaku::viewer() const
{
    return viewer_;
}

dicconvF* honyaku::conversionWindow() const
{
    return conversion_;
}

updateD* honyaku::registrationWindow() const
{
    return registration_;
}

helpF* honyaku::helpWindow() const
{
    return help_;
}

bool honyaku::isConverting() const
{
    // The QPointer becomes null once the conversion window is deleted, so this stays valid after
    // that.
    return conversion_ != nullptr && conversion_->isRunning();
}

bool honyaku::isTranslating() const
{
    // Either this window's own flag, set around each handler, or the driver's busy flag counts as
    // a running translation.
    return translating_ || engine_.driver().isBusy;
}

void honyaku::updateControls()
{
    // While a translation runs, nothing may start another or change the run under it; while a
    // conversion reads or rewrites the dictionary, nothing may look words up. Clear stays: it
    // stops a batch after the sentence in hand.
    const bool translating = isTranslating();
    const bool converting = isConverting();
    const bool idle = !translating && !converting;
    jikko->setEnabled(idle);
    // Next data also needs the run's permission.
    nextB->setEnabled(idle && engine_.run().nextBEnabled);
    getdata->setEnabled(idle);
    for (QWidget* w : std::initializer_list<QWidget*>{pasteBT, spacegyo, Command1, editor}) {
        w->setEnabled(!translating);
    }
    for (QAction* a : {openAction, openUtf8Action, bilingualAction, savedDataAction, blankLinesAction}) {
        a->setEnabled(!translating);
    }
    // The boxes show the run while it goes on; typing into them then would be overwritten.
    Text1->setReadOnly(translating);
    Text2->setReadOnly(translating);
    Text3->setReadOnly(translating);
    registrationAction->setEnabled(idle);
    conversionAction->setEnabled(!translating);
    jishohenkan->setEnabled(!translating);
    // Saving as TMX needs at least one translated sentence.
    tmxAction->setEnabled(!translating && !engine_.run().translatedSentences.empty());
    if (conversion_ != nullptr) {
        conversion_->setTranslationRunning(translating);
    }
}

void honyaku::setTranslating(bool translating)
{
    translating_ = translating;
    updateControls();
}

// The handler lets events run, so a second click can arrive here during a run; it returns at once.
// The steps go in order: take the boxes, pass on the controls, mark the run, run, unmark, then
// refresh and close if a close was deferred.
void honyaku::runHandler(void (*handler)(Engine&))
{
    if (isTranslating() || isConverting()) {
        return;
    }
    // The reporter is pointed back at this window before the handler reports anything.
    reporter_.setParent(this);
    // The boxes as the user left them: an edited sentence is translated or recorded as it stands.
    pullBoxes();
    syncControls();
    setTranslating(true);
    handler(engine_);
    setTranslating(false);
    afterHandler();
}

void honyaku::afterHandler()
{
    showRun();
    // A close asked for during the run is carried out here, once the run has ended.
    if (closeAfterRun_) {
        close();
    }
}

void honyaku::jikko_Click()
{
    runHandler(&esp::jikko);
}

void honyaku::nextB_Click()
{
    runHandler(&esp::nextB);
}

// This runs the run's getdata directly, without the translating flag around it.
void honyaku::getdata_Click()
{
    if (isTranslating()) {
        return;
    }
    pullBoxes();
    engine_.run().getdata();
    showRun();
}

void honyaku::clearB_Click()
{
    // During a run the driver clears once the sentence in hand is done.
    const bool wasRunning = isTranslating();
    esp::clearB(engine_);
    // When idle, the cleared run is shown at once. During a run, the handler's end refreshes the
    // boxes through afterHandler.
    if (!wasRunning) {
        showRun();
    }
    Text1->setFocus();
}

// The box's paste request and pasteBT_Click both come here before text is pasted, so the run can
// prepare for it.
void honyaku::Text1_Paste()
{
    // The box is read-only while a run shows its sentences in it.
    if (isTranslating()) {
        return;
    }
    pullBoxes();
    engine_.run().beforePaste();
    showRun();
}

QString honyaku::convertPastedText(const QString& text)
{
    const ClipboardText converted = convertClipboardText(toU16(text));
    // For example, if 3 units are left out, the user is told 3; the text kept is pasted either
    // way.
    if (converted.leftOutUnits > 0) {
        reporter_.setParent(this);
        reporter_.inform(Message::ClipboardCut, static_cast<long long>(converted.leftOutUnits));
    }
    return toQString(converted.text);
}

void honyaku::pasteBT_Click()
{
    if (isTranslating()) {
        return;
    }
    engine_.run().pasteButton();
    captionLabel_ = kProductLabel;
    updateCaption();
    Text1->setFocus();
    // What the paste key does, without sending a keystroke; the box converts what it pastes.
    Text1_Paste();
    Text1->paste();
    // The caret goes back to the start, so the view opens on the first line of what was pasted.
    QTextCursor cursor = Text1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    Text1->setTextCursor(cursor);
}

void honyaku::openFile(SourceMenuItem item)
{
    if (isTranslating()) {
        return;
    }
    reporter_.setParent(this);
    const QString path =
        reporter_.dialogs().openFileName(this,
                                         QStringLiteral("パルビノ(入力ファイル名)"),
                                         QStringLiteral("テキスト(*.txt);;すべてのファイル (*)"));
    // A cancelled dialog returns an empty path and leaves the run untouched.
    if (path.isEmpty()) {
        return;
    }
    pullBoxes();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = engine_.run().openSourceFile(toPath(path), item, reporter_);
    QApplication::restoreOverrideCursor();
    // The caption changes only when the file opened; the boxes are refreshed either way.
    if (opened) {
        captionLabel_ = kFileProductLabel;
        updateCaption();
    }
    showRun();
}

// Any earlier viewer is closed before a new one is made. A viewer whose file fails to load is
// deleted and never becomes viewer_.
void honyaku::showBilingualViewer()
{
    if (viewer_ != nullptr) {
        viewer_->close();
    }
    auto* viewer = new taiyakuF(engine_.paths().bilingual, reporter_.dialogs(), this);
    // The back button closes the viewing on the engine's side and brings this window to the front
    // again.
    connect(viewer, &taiyakuF::back, this, [this] {
        bilingualViewerClosed(engine_);
        showNormal();
        raise();
        activateWindow();
    });
    if (!viewer->load()) {
        delete viewer;
        return;
    }
    viewer_ = viewer;
    viewer->open();
}

// This has the same guard and order as runHandler. The engine's showBilingualFile ends by calling
// the showViewer hook set in the constructor.
void honyaku::showBilingualFile()
{
    if (isTranslating() || isConverting()) {
        return;
    }
    reporter_.setParent(this);
    pullBoxes();
    syncControls();
    // The sentence in hand is recorded, the run ends and the viewer opens.
    setTranslating(true);
    esp::showBilingualFile(engine_);
    setTranslating(false);
    afterHandler();
}

void honyaku::showSavedData()
{
    if (isTranslating()) {
        return;
    }
    engine_.run().showSavedSource();
    showRun();
}

void honyaku::spaceLines()
{
    if (isTranslating()) {
        return;
    }
    pullBoxes();
    // Blank lines are only added when there is source text.
    if (engine_.run().Text1.empty()) {
        return;
    }
    engine_.run().Text1 = insertBlankLines(engine_.run().Text1);
    showRun();
}

void honyaku::openHelp()
{
    // A help window whose file cannot be read is deleted here; its load has already shown the
    // message.
    auto* help = new helpF(engine_.paths().help, reporter_.dialogs(), this);
    if (!help->load()) {
        delete help;
        return;
    }
    help_ = help;
    help->open();
}

void honyaku::openRegistration()
{
    // Only one registration dialog is open at a time. The dictionary is released while it is open
    // and opened again when it finishes.
    if (isTranslating() || isConverting() || registration_ != nullptr) {
        return;
    }
    releaseDictionary(engine_);
    auto* window = new updateD(engine_, reporter_, this);
    registration_ = window;
    connect(window, &QDialog::finished, this, [this, window] {
        // The dialog is deleted later, because the finished signal comes from the dialog itself.
        window->deleteLater();
        reporter_.setParent(this);
        ensureDictionaryOpen(engine_);
        updateControls();
    });
    window->open();
}

void honyaku::openConversion()
{
    if (isTranslating()) {
        return;
    }
    // The conversion window is made once and kept; later calls only show it and bring it to the
    // front.
    if (conversion_ == nullptr) {
        conversion_ = new dicconvF(engine_, reporter_, this);
        connect(conversion_, &dicconvF::runningChanged, this, &honyaku::conversionRunningChanged);
    }
    conversion_->show();
    conversion_->raise();
    conversion_->activateWindow();
}

void honyaku::conversionRunningChanged(bool)
{
    reporter_.setParent(this);
    updateControls();
    // A close deferred while the conversion ran is carried out once the conversion has stopped.
    if (!isConverting() && closeAfterRun_) {
        close();
    }
}

void honyaku::saveTmx()
{
    if (isTranslating() || engine_.run().translatedSentences.empty()) {
        return;
    }
    reporter_.setParent(this);
    const QString path = reporter_.dialogs().saveFileName(
        this, QStringLiteral("対訳をTMXで保存"), QStringLiteral("TMX (*.tmx);;すべてのファイル (*)"));
    if (path.isEmpty()) {
        return;
    }
    const QByteArray document =
        toQString(tmxDocument(u"espalvino", engine_.run().translatedSentences)).toUtf8();
    // Written beside and renamed into place, so a full disk never leaves half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit()) {
        // The system's words under the message, which alone would not say why.
        reporter_.fail(Message::SystemError,
                       messageText(Message::FileCannotCreate, toU16(path)) + u"\n" +
                           toU16(file.errorString()));
    }
}

// Dmp shows trace1 and dump2 shows trace2; in both cases the trace is closed before the file
// opens.
void honyaku::editor_Click()
{
    engine_.trace().close();
    reporter_.dialogs().openDocument(fromPath(engine_.paths().trace1));
}

void honyaku::Command1_Click()
{
    engine_.trace().close();
    reporter_.dialogs().openDocument(fromPath(engine_.paths().trace2));
}

void honyaku::spacegyo_Click()
{
    // The bilingual file's pairs are written to trace1 in code page 932, replacing what was there.
    engine_.trace().closeFirst();
    std::u16string error;
    const std::optional<std::u16string> bilingual = readTextLines(engine_.paths().bilingual, error);
    if (!bilingual) {
        reporter_.fail(Message::FileCannotOpen, engine_.paths().bilingual.u16string());
        return;
    }
    std::ofstream list(engine_.paths().trace1, std::ios::binary | std::ios::trunc);
    list << toCp932(bilingualPairs(*bilingual));
    list.close();
    // The check comes after close, so a failed write or a failed close both count as failure.
    if (!list) {
        reporter_.fail(Message::FileCannotCreate, engine_.paths().trace1.u16string());
        return;
    }
    engine_.run().bilingualState = -1;
    reporter_.dialogs().openDocument(fromPath(engine_.paths().trace1));
}

// These keys are the ones Form_Load reads back; sync writes them out now.
void honyaku::saveSettings()
{
    settings_->setValue(QStringLiteral("geometry"), saveGeometry());
    settings_->setValue(QStringLiteral("mode"),
                        ikkatsuM->isChecked() ? QStringLiteral("batch") : QStringLiteral("interactive"));
    settings_->setValue(QStringLiteral("glossToFile"), Check1->isChecked());
    settings_->setValue(QStringLiteral("translationToFile"), Check2->isChecked());
    settings_->sync();
}

void honyaku::closeEvent(QCloseEvent* event)
{
    // A batch stops after the sentence in hand and a conversion is asked to stop; the window
    // closes when they have.
    if (isTranslating() || isConverting()) {
        closeAfterRun_ = true;
        if (isTranslating()) {
            esp::clearB(engine_);
        }
        if (isConverting()) {
            conversion_->Command2_Click();
        }
        event->ignore();
        return;
    }
    // Settings are saved only on a close that goes through, and every open child window is closed
    // with this one.
    saveSettings();
    for (QWidget* w : std::initializer_list<QWidget*>{viewer_, conversion_, help_, registration_}) {
        if (w != nullptr) {
            w->close();
        }
    }
    event->accept();
}

}  // namespace esp
