// The help window.
#include "app/windows/help_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/text_tools.h"
#include "app/windows/dialogs.h"
#include "app/windows/source_box.h"
#include "app/windows/window_reporter.h"
#include "table/reporter.h"

namespace esp {

// The help window is modal and is deleted when it closes.
helpF::helpF(std::filesystem::path helpPath, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), path_(std::move(helpPath)), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("helpF"));
    setWindowTitle(QStringLiteral("エス日パルビノ　ヘルプ"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    backButton = new QPushButton(QStringLiteral("戻る"), this);
    backButton->setObjectName(QStringLiteral("backButton"));
    backButton->setAutoDefault(false);
    // One level of the application-wide override cursor is undone before the window closes.
    connect(backButton, &QPushButton::clicked, this, [this] {
        QApplication::restoreOverrideCursor();
        close();
    });

    // The text box takes all the spare height through its stretch of 1; the button stays at its
    // own size on the left.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1, 1);
    layout->addWidget(backButton, 0, Qt::AlignLeft);
    resize(720, 560);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

bool helpF::load()
{
    std::u16string error;
    // On failure, readTextLines gives no text and fills error with the reason.
    const std::optional<std::u16string> text = readTextLines(path_, error);
    if (!text) {
        // The failure message names the path and adds the reason on a second line; the box stays
        // empty and the caller gets false.
        dialogs_.message(parentWidget(),
                         toQString(messageText(Message::FileCannotOpen, path_.u16string())) +
                             QStringLiteral("\n") + toQString(error),
                         QString());
        return false;
    }
    // The text is converted by toBoxText before it goes into the box.
    Text1->setPlainText(toBoxText(*text));
    return true;
}

}  // namespace esp
