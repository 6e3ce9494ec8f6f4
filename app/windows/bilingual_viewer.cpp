// The bilingual viewer.
#include "app/windows/bilingual_viewer.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "app/windows/dialogs.h"
#include "app/windows/source_box.h"
#include "app/windows/startup.h"
#include "app/windows/window_reporter.h"
#include "table/reporter.h"

namespace esp {

namespace {

// The layout is given in twips, 1/1440 inch.
int twips(const QWidget* w, int value)
{
    // Multiplication comes before the integer division, so small values keep their precision: at
    // 96 dpi, 120 twips gives 120 * 96 / 1440 = 8 pixels.
    return value * w->logicalDpiX() / 1440;
}

}  // namespace

// WA_DeleteOnClose makes Qt delete the dialog once it closes, so a caller must not use the pointer
// after back() has been emitted.
taiyakuF::taiyakuF(std::filesystem::path bilingualPath, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), path_(std::move(bilingualPath)), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("taiyakuF"));
    setWindowTitle(QStringLiteral("エス日パルビノ　対訳ファイル表示"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    Image1 = new QFrame(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::HLine);
    Image1->setFrameShadow(QFrame::Sunken);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The file holds the gloss, whose columns line up in the gloss box's face only.
    Text1->setFont(glossFont());
    // No wrapping, so each line of the file stays on one screen line and the gloss columns do not
    // break apart.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);

    backButton = new QPushButton(QStringLiteral("戻る"), this);
    backButton->setObjectName(QStringLiteral("backButton"));
    backButton->setAutoDefault(false);
    continueButton = new QPushButton(QStringLiteral("続き"), this);
    continueButton->setObjectName(QStringLiteral("continueButton"));
    continueButton->setAutoDefault(false);
    // The button stays hidden until readPage finds that more pages follow.
    continueButton->setVisible(false);

    connect(backButton, &QPushButton::clicked, this, &QDialog::close);
    connect(continueButton, &QPushButton::clicked, this, &taiyakuF::continue_Click);

    resize(820, 620);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

bool taiyakuF::load()
{
    std::u16string error;
    // On failure, open fills error with the reason, which goes on a second line under the standard
    // message; the dialog's contents stay untouched.
    if (!pages_.open(path_, error)) {
        // Nothing to show: the file was never written, or it cannot be read.
        dialogs_.message(parentWidget(),
                         toQString(messageText(Message::FileCannotOpen, path_.u16string())) +
                             QStringLiteral("\n") + toQString(error),
                         QString());
        return false;
    }
    setWindowTitle(QStringLiteral("エス日パルビノ　原文データ:") + toQString(pages_.title()));
    // The box and the button are reset first, so a viewer loaded again starts from the first page.
    Text1->clear();
    continueButton->setVisible(false);
    readPage();
    return true;
}

void taiyakuF::readPage()
{
    // Each call replaces the box with the following page, so the viewer moves forward only; the
    // button disappears on the last page.
    Text1->setPlainText(toBoxText(pages_.nextPage()));
    continueButton->setVisible(pages_.hasMore());
}

void taiyakuF::continue_Click()
{
    readPage();
}

void taiyakuF::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int margin = twips(this, 120);
    const int buttonsHeight = backButton->sizeHint().height();
    Image1->setGeometry(0, 0, width(), 3);
    // Narrow windows get a fixed box: below 5000 twips it is 5000 wide, below 7000 twips it is
    // 7000 wide, and wider windows get their width less 700 twips.
    int boxWidth = width() - twips(this, 700);
    if (width() < twips(this, 5000)) {
        boxWidth = twips(this, 5000);
    } else if (width() < twips(this, 7000)) {
        boxWidth = twips(this, 7000);
    }
    int boxHeight = height() - buttonsHeight - 3 * margin;
    // A window taller than 1600 twips gives the box its height less 1800 twips.
    if (height() > twips(this, 1600)) {
        boxHeight = height() - twips(this, 1800);
    }
    // Never wider or taller than the window itself, so the buttons stay in sight.
    boxWidth = std::min(boxWidth, width() - 2 * margin);
    // The 40-pixel floor keeps a box visible even in a very small window, where the buttons may
    // then fall outside.
    boxHeight = std::max(std::min(boxHeight, height() - buttonsHeight - 3 * margin), 40);
    Text1->setGeometry(margin, margin, boxWidth, boxHeight);
    const int buttonsTop = margin + boxHeight + margin;
    // The extra 24 pixels widen each button beyond its size hint.
    backButton->setGeometry(margin, buttonsTop, backButton->sizeHint().width() + 24, buttonsHeight);
    continueButton->setGeometry(backButton->geometry().right() + margin,
                                buttonsTop,
                                continueButton->sizeHint().width() + 24,
                                buttonsHeight);
}

void taiyakuF::closeEvent(QCloseEvent* event)
{
    // This runs for both the 戻る button (connected to close) and the close box, so the file is
    // closed and back() is emitted either way.
    pages_.close();
    emit back();
    QDialog::closeEvent(event);
}

}  // namespace esp
