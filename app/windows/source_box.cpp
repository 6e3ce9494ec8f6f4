// The source box and the line-break conversion between the boxes and the engine.
#include "app/windows/source_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "app/windows/window_reporter.h"

namespace esp {

SourceBox::SourceBox(QWidget* parent) : QPlainTextEdit(parent) {}

void SourceBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_V) {
        emit pasteRequested();
    }
    QPlainTextEdit::keyPressEvent(event);
}

void SourceBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit pasteRequested();
    }
    QPlainTextEdit::mousePressEvent(event);
}

bool SourceBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

// Only the text of what arrives counts (a rich-text paste brings its plain text), converted
// here and not on the clipboard, which other programs share.
void SourceBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) {
        return;
    }
    const QString text = source->text();
    insertPlainText(convert_ ? convert_(text) : text);
}

QString toBoxText(std::u16string_view text)
{
    QString box = toQString(text);
    box.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return box;
}

std::u16string fromBoxText(const QString& text)
{
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toU16(crlf);
}

}  // namespace esp
