// The engine's reporter for the desktop program: failures, results and questions become message
// boxes, and long loops let the window repaint and take a click.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

#include "app/windows/dialogs.h"
#include "table/reporter.h"

namespace esp {

QString toQString(std::u16string_view text);
std::u16string toU16(const QString& text);

class WindowReporter : public Reporter {
public:
    explicit WindowReporter(Dialogs& dialogs) : dialogs_(dialogs) {}

    void fail(Message message, const Detail& detail = {}) override;
    void inform(Message message, const Detail& detail = {}, std::u16string_view title = {}) override;
    bool confirm(Message question, std::u16string_view title = {}) override;
    void keepResponsive() override;

    // The window the message boxes belong to; the one that started the command.
    void setParent(QWidget* parent) { parent_ = parent; }
    QWidget* parent() const { return parent_; }

    // Called before pending events run, so that the window shows the state the engine reached.
    void setBeforeEvents(std::function<void()> beforeEvents) { beforeEvents_ = std::move(beforeEvents); }

    Dialogs& dialogs() { return dialogs_; }

private:
    Dialogs& dialogs_;
    QPointer<QWidget> parent_;
    std::function<void()> beforeEvents_;
};

}  // namespace esp
