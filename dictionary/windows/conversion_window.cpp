// The conversion window around the engine's conversion.
#include "dictionary/windows/conversion_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/windows/window_reporter.h"

namespace esp {

// Qt::Window makes the widget a top-level window of its own even when a parent is given, so it
// shows beside the main window rather than inside it.
dicconvF::dicconvF(Engine& engine, WindowReporter& reporter, QWidget* parent)
    : QWidget(parent, Qt::Window), engine_(engine), reporter_(reporter)
{
    setObjectName(QStringLiteral("dicconvF"));
    setWindowTitle(QStringLiteral("(エス日)パルビノ 辞書変換"));

    dic2text = new QPushButton(QStringLiteral("espalvino.dic > espalvino.text"), this);
    dic2text->setObjectName(QStringLiteral("dic2text"));
    Command1 = new QPushButton(QStringLiteral("espalvino.text > espalvino.dic"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("戻る"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dic2text);
    layout->addWidget(Command1);
    layout->addWidget(Label2);
    auto* back = new QHBoxLayout;
    back->addStretch(1);
    back->addWidget(Command2);
    layout->addLayout(back);
    resize(420, 200);

    connect(dic2text, &QPushButton::clicked, this, &dicconvF::dic2text_Click);
    connect(Command1, &QPushButton::clicked, this, &dicconvF::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &dicconvF::Command2_Click);
}

dicconvF::~dicconvF() = default;

// The WindowReporter is shared with other windows, which point it at themselves, so each forward
// points it back at this window first; the message then appears over the conversion window.
void dicconvF::ProgressReporter::fail(Message message, const Detail& detail)
{
    window_.reporter_.setParent(&window_);
    window_.reporter_.fail(message, detail);
}

void dicconvF::ProgressReporter::inform(Message message, const Detail& detail, std::u16string_view title)
{
    window_.reporter_.setParent(&window_);
    window_.reporter_.inform(message, detail, title);
}

bool dicconvF::ProgressReporter::confirm(Message question, std::u16string_view title)
{
    window_.reporter_.setParent(&window_);
    return window_.reporter_.confirm(question, title);
}

// conversion_ is null until the first conversion starts, so the phase label is only updated once
// one exists; the Idle phase leaves the label as it is.
void dicconvF::ProgressReporter::keepResponsive()
{
    if (window_.conversion_ != nullptr) {
        switch (window_.conversion_->phase()) {
        case ConversionPhase::Reading:
            window_.Label2->setText(toQString(kReadingLabel));
            break;
        case ConversionPhase::Writing:
            window_.Label2->setText(toQString(kWritingLabel));
            break;
        case ConversionPhase::Idle:
            break;
        }
    }
    window_.reporter_.keepResponsive();
}

void dicconvF::setTranslationRunning(bool translating)
{
    translating_ = translating;
    updateButtons();
}

// Only the two conversion buttons are gated; "戻る" stays enabled throughout, because during a run
// it is the cancel button.
void dicconvF::updateButtons()
{
    dic2text->setEnabled(!running_ && !translating_);
    Command1->setEnabled(!running_ && !translating_);
}

// The override cursor is pushed on true and popped on false, so every setRunning(true) must be
// paired with one setRunning(false) or the wait cursor stays.
void dicconvF::setRunning(bool running)
{
    running_ = running;
    updateButtons();
    if (running) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
        Label2->clear();
    }
    emit runningChanged(running);
}

// Each run builds a fresh DictionaryConversion that replaces the last one; it is kept in
// conversion_ after the run so that keepResponsive and Command2_Click can read its phase and
// cancel it while it works.
void dicconvF::dic2text_Click()
{
    if (running_ || translating_) {
        return;
    }
    conversion_ = std::make_unique<DictionaryConversion>(progress_, engine_.dictionary());
    setRunning(true);
    const ConversionResult result =
        conversion_->dic2text(engine_.paths().dictionary, engine_.paths().textForm);
    // The conversion reopened the dictionary for its scan; when that failed, the program has none.
    if (result.outcome == ConversionResult::Outcome::Failed && !engine_.dictionary().isOpen(0)) {
        releaseDictionary(engine_);
    }
    setRunning(false);
}

void dicconvF::Command1_Click()
{
    if (running_ || translating_) {
        return;
    }
    // The dictionary is released before text2dic, which writes the dictionary file, and is opened
    // again only after the conversion is done.
    releaseDictionary(engine_);
    conversion_ = std::make_unique<DictionaryConversion>(progress_, engine_.dictionary());
    setRunning(true);
    conversion_->text2dic(engine_.paths().textForm, engine_.paths().dictionary);
    setRunning(false);
    // The reporter is pointed at the parent before reopening, because this window closes next and
    // any message about the reopened dictionary must appear over the window that stays.
    reporter_.setParent(parentWidget());
    ensureDictionaryOpen(engine_);
    close();
}

// When idle, "戻る" simply closes the window. During a run it asks the conversion to cancel, and the
// window stays visible while the output file is already being written.
void dicconvF::Command2_Click()
{
    if (!running_) {
        close();
        return;
    }
    conversion_->requestCancel();
    // Still reading: the window goes now and the conversion stops at its next line.
    if (!conversion_->outputCreated()) {
        hide();
    }
}

// Every close request ends up here, including the close box and the close() calls made by the
// buttons.
void dicconvF::closeEvent(QCloseEvent* event)
{
    // The close box of a running conversion cancels it; the window closes when it has stopped.
    if (running_) {
        Command2_Click();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace esp
