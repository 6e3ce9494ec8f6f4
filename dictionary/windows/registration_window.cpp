// The registration window: the boxes, the buttons and the word-class list around the engine's
// registration logic.
#include "dictionary/windows/registration_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/engine.h"
#include "app/windows/source_box.h"
#include "app/windows/widgets.h"
#include "app/windows/window_reporter.h"
#include "table/string_utils.h"

namespace esp {

// The dialog is modal, so the main window takes no input while a headword is being edited.
updateD::updateD(Engine& engine, WindowReporter& reporter, QWidget* parent)
    : QDialog(parent), engine_(engine), reporter_(reporter)
{
    setObjectName(QStringLiteral("updateD"));
    setWindowTitle(QStringLiteral("辞書登録"));
    setModal(true);
    // logic_ must exist before Form_Load runs at the end of the constructor, and all the handlers
    // below go through it.
    logic_ = std::make_unique<Registration>(reporter_,
                                            engine_.dictionary(),
                                            engine_.paths().dictionary,
                                            engine_.paths().history,
                                            engine_.previousHeadword());

    Image1 = new QFrame(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::HLine);
    Image1->setFrameShadow(QFrame::Sunken);

    headwordLabel = new QLabel(QStringLiteral("見出し語"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    okButton = makeButton(this, QStringLiteral("okButton"), QStringLiteral("OK"));
    previousButton = makeButton(this, QStringLiteral("previousButton"), QStringLiteral("前回"));
    unknownButton = makeButton(this, QStringLiteral("unknownButton"), QStringLiteral("未知語"));
    wholeRunBox = new QCheckBox(QStringLiteral("全文"), this);
    wholeRunBox->setObjectName(QStringLiteral("wholeRunBox"));
    wholeRunBox->setToolTip(QStringLiteral("全文の未知語を多い順に"));
    updateButton = makeButton(this, QStringLiteral("updateButton"), QStringLiteral("更新"));
    cancelButton = makeButton(this, QStringLiteral("cancelButton"), QStringLiteral("ｷｬﾝｾﾙ"));
    backButton = makeButton(this, QStringLiteral("backButton"), QStringLiteral("戻る"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));

    auto* headwordRow = new QHBoxLayout;
    headwordRow->addWidget(headwordLabel);
    headwordRow->addWidget(Text1, 1);
    headwordRow->addWidget(okButton);
    headwordRow->addWidget(previousButton);
    headwordRow->addWidget(unknownButton);
    headwordRow->addWidget(wholeRunBox);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(updateButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(statusLabel, 1);
    buttons->addWidget(backButton);

    auto* middle = new QHBoxLayout;
    middle->addWidget(Text2, 3);
    middle->addWidget(List1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addLayout(headwordRow);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(720, 460);

    connect(okButton, &QPushButton::clicked, this, &updateD::OK_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &updateD::OK_Click);
    // OK is enabled only while the headword box holds text; showLogic applies the same rule after
    // the logic changes the box.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        okButton->setEnabled(!text.isEmpty());
    });
    connect(previousButton, &QPushButton::clicked, this, &updateD::previous_Click);
    connect(unknownButton, &QPushButton::clicked, this, &updateD::unknown_Click);
    connect(wholeRunBox, &QCheckBox::toggled, this, &updateD::chooseUnknownList);
    connect(updateButton, &QPushButton::clicked, this, &updateD::update_Click);
    connect(cancelButton, &QPushButton::clicked, this, &updateD::cancel_Click);
    connect(backButton, &QPushButton::clicked, this, &updateD::back_Click);
    connect(List1, &QListWidget::itemClicked, this, &updateD::List1_Click);
    // The filter watches both boxes for focus changes; eventFilter uses them to close a failed
    // dialog and to look up a typed headword.
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);

    // Form_Load comes last because it fills List1 and showLogic touches every box and button, so
    // each widget must already exist.
    Form_Load();
}

updateD::~updateD() = default;

// The reporter points here so that messages from opening the dictionary appear over this dialog.
// "未知語" is shown only if the window opened and either list has words, but it is enabled only while
// the current list has words. "全文" is shown only when the whole run has a list of its own.
void updateD::Form_Load()
{
    reporter_.setParent(this);
    const bool opened = logic_->openWindow(engine_.run().sentenceUnknownWords);
    // The whole run's words are the second list; the last sentence's stay the default.
    otherUnknownWords_ = engine_.run().unknownWords.mostFrequentFirst();
    const bool hasUnknownWords = logic_->showsUnknownWords() || !otherUnknownWords_.empty();
    unknownButton->setVisible(opened && hasUnknownWords);
    unknownButton->setEnabled(logic_->showsUnknownWords());
    wholeRunBox->setVisible(opened && !otherUnknownWords_.empty());
    for (const std::u16string_view item : kWordClassItems) {
        List1->addItem(toQString(item));
    }
    showLogic();
    Text1->setFocus();
}

// Every handler calls this before acting, so the logic always works on what is in the boxes now,
// including where the cursor sits in the readings.
void updateD::pullBoxes()
{
    logic_->text1 = toU16(Text1->text());
    logic_->text2 = fromBoxText(Text2->toPlainText());
    logic_->text2Cursor = Text2->textCursor().position();
}

// The boxes are only rewritten when their text differs, because setText and setPlainText move the
// cursor and emit textChanged. The cursor is clamped because characterCount counts a final
// paragraph separator: for "abc" the count is 4, so a stored position of 10 becomes 3.
void updateD::showLogic()
{
    const QString headword = toQString(logic_->text1);
    if (Text1->text() != headword) {
        Text1->setText(headword);
    }
    const QString readings = toBoxText(logic_->text2);
    if (Text2->toPlainText() != readings) {
        Text2->setPlainText(readings);
    }
    QTextCursor cursor = Text2->textCursor();
    cursor.setPosition(std::min<int>(logic_->text2Cursor, Text2->document()->characterCount() - 1));
    Text2->setTextCursor(cursor);
    okButton->setEnabled(!Text1->text().isEmpty());
    statusLabel->setText(toQString(logic_->status));
    previousButton->setVisible(logic_->showsPrevious());
    // This call only ever disables the button; chooseUnknownList and Form_Load are where it gets
    // enabled.
    if (!logic_->showsUnknownWords()) {
        unknownButton->setEnabled(false);
    }
    switch (logic_->focus) {
    case Registration::Focus::Headword:
        Text1->setFocus();
        break;
    case Registration::Focus::Readings:
        Text2->setFocus();
        break;
    case Registration::Focus::Unchanged:
        break;
    }
    // The focus request is reset once applied, so the next showLogic leaves focus alone unless the
    // logic asks again.
    logic_->focus = Registration::Focus::Unchanged;
}

void updateD::OK_Click()
{
    reporter_.setParent(this);
    pullBoxes();
    logic_->lookUp();
    showLogic();
}

void updateD::previous_Click()
{
    pullBoxes();
    logic_->recallPrevious();
    showLogic();
}

void updateD::unknown_Click()
{
    reporter_.setParent(this);
    pullBoxes();
    logic_->takeUnknownWord();
    showLogic();
}

// Toggling swaps the two lists whichever way the box goes. Turning it on saves what is left of the
// sentence list and offers the whole run's words; turning it off swaps them back.
void updateD::chooseUnknownList(bool)
{
    // Each list keeps its place: switching back offers the next word of the list left.
    std::u16string left = logic_->unknownWords();
    logic_->offerUnknownWords(std::move(otherUnknownWords_));
    otherUnknownWords_ = std::move(left);
    unknownButton->setEnabled(logic_->showsUnknownWords());
}

void updateD::update_Click()
{
    reporter_.setParent(this);
    pullBoxes();
    logic_->update();
    showLogic();
}

void updateD::cancel_Click()
{
    pullBoxes();
    logic_->cancel();
    showLogic();
}

// accept() ends in done, which calls close only if back left the logic open.
void updateD::back_Click()
{
    reporter_.setParent(this);
    pullBoxes();
    logic_->back();
    accept();
}

// The clicked row and the readings cursor go to the logic, and focus returns to the readings so
// typing goes on where the word class was inserted.
void updateD::List1_Click()
{
    pullBoxes();
    logic_->clickWordClass(List1->currentRow(), logic_->text2Cursor);
    showLogic();
    Text2->setFocus();
}

bool updateD::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // A dictionary that could not be opened closes the window as soon as it is used.
        if (watched == Text1 && logic_->loadFailed()) {
            // The reject is queued so the dialog closes only after this focus event has been fully
            // handled, not in the middle of it.
            QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        }
        // Moving on to the readings looks the typed headword up.
        if (watched == Text2 && logic_->currentHeadword().empty() &&
            !trimBlanks(toU16(Text1->text())).empty()) {
            OK_Click();
        }
    }
    // The base filter is always called, so both boxes still receive their focus events.
    return QDialog::eventFilter(watched, event);
}

void updateD::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the window past "戻る"; Enter belongs to the headword box.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A swallowed Enter never reaches QDialog's default-button handling; the headword box
        // still acts on Return through its returnPressed connection.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// accept, reject, the close box and Escape all end here, so the logic is closed exactly once on
// any way out.
void updateD::done(int result)
{
    // Any other way out than "戻る" drops the edit without asking.
    if (!logic_->isClosed()) {
        logic_->close();
    }
    QDialog::done(result);
}

}  // namespace esp
