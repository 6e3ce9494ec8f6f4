// The conversion window dicconvF: the indexed dictionary to its text form and back, with a
// progress label and "戻る" to cancel a running conversion.
#pragma once

#include <QWidget>
#include <memory>

#include "dictionary/conversion.h"

class QLabel;
class QPushButton;

namespace esp {

class Engine;
class WindowReporter;

class dicconvF : public QWidget {
    Q_OBJECT
public:
    dicconvF(Engine& engine, WindowReporter& reporter, QWidget* parent = nullptr);
    ~dicconvF() override;

    QPushButton* dic2text = nullptr;
    QPushButton* Command1 = nullptr;  // text to indexed file
    QPushButton* Command2 = nullptr;  // "戻る"
    QLabel* Label2 = nullptr;

    // A conversion reads or writes the dictionary now.
    bool isRunning() const { return running_; }
    // While a translation runs in the main window, no conversion may start.
    void setTranslationRunning(bool translating);

    void dic2text_Click();
    void Command1_Click();
    void Command2_Click();

signals:
    void runningChanged(bool running);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Forwards the messages and shows the phase before the window takes its events.
    class ProgressReporter : public Reporter {
    public:
        explicit ProgressReporter(dicconvF& window) : window_(window) {}
        void fail(Message message, const Detail& detail = {}) override;
        void inform(Message message, const Detail& detail = {}, std::u16string_view title = {}) override;
        bool confirm(Message question, std::u16string_view title = {}) override;
        void keepResponsive() override;

    private:
        dicconvF& window_;
    };

    void setRunning(bool running);
    void updateButtons();

    Engine& engine_;
    WindowReporter& reporter_;
    ProgressReporter progress_{*this};
    std::unique_ptr<DictionaryConversion> conversion_;
    bool running_ = false;
    bool translating_ = false;
};

}  // namespace esp
