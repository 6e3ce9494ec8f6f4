// The source box: a plain text box that tells its window about the paste key and the right
// mouse button before it handles them, so the clipboard can be converted first.
#pragma once

#include <QPlainTextEdit>

namespace esp {

class SourceBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit SourceBox(QWidget* parent = nullptr);

signals:
    // The V key (with any modifiers) or the right mouse button, before the box reacts.
    void pasteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The boxes hold lines separated by "\n"; the engine separates them by CR LF.
QString toBoxText(std::u16string_view text);
std::u16string fromBoxText(const QString& text);

}  // namespace esp
