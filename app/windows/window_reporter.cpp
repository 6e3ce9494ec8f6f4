// Message boxes for the engine's reports, and pending events inside its long loops.
#include "app/windows/window_reporter.h"

#include <QCoreApplication>

namespace esp {

QString toQString(std::u16string_view text)
{
    // The size is passed explicitly, so the view needs no terminating zero and any embedded zeros
    // are kept.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string toU16(const QString& text)
{
    return text.toStdU16String();
}

void WindowReporter::fail(Message message, const Detail& detail)
{
    // A failure has no title, so an empty QString goes to the dialog.
    dialogs_.message(parent_, toQString(messageText(message, detail)), QString());
}

void WindowReporter::inform(Message message, const Detail& detail, std::u16string_view title)
{
    dialogs_.message(parent_, toQString(messageText(message, detail)), toQString(title));
}

bool WindowReporter::confirm(Message question, std::u16string_view title)
{
    return dialogs_.question(parent_, toQString(messageText(question)), toQString(title));
}

void WindowReporter::keepResponsive()
{
    // beforeEvents_ runs first, so any repaint that processEvents performs shows the latest state
    // the engine reached.
    if (beforeEvents_) {
        beforeEvents_();
    }
    QCoreApplication::processEvents();
}

}  // namespace esp
