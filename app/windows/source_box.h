// The source box: a plain text box that tells its window about the paste key and the right
// mouse button before it handles them, and converts whatever is pasted or dropped into it
// without touching the clipboard.
#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace esp {

class SourceBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit SourceBox(QWidget* parent = nullptr);

    // Turns pasted or dropped text into what the box takes; the text as it came when unset.
    void setPasteConversion(std::function<QString(const QString&)> convert) { convert_ = std::move(convert); }

signals:
    // The V key (with any modifiers) or the right mouse button, before the box reacts.
    void pasteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::function<QString(const QString&)> convert_;
};

// The boxes hold lines separated by "\n"; the engine separates them by CR LF.
QString toBoxText(std::u16string_view text);
std::u16string fromBoxText(const QString& text);

}  // namespace esp
