// The registration window updateD: one headword's readings, edited and written back into the
// dictionary. The boxes mirror the engine's registration logic, which does all the work.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "dictionary/registration.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace esp {

class Engine;
class WindowReporter;

class updateD : public QDialog {
    Q_OBJECT
public:
    updateD(Engine& engine, WindowReporter& reporter, QWidget* parent = nullptr);
    ~updateD() override;

    QFrame* Image1 = nullptr;
    QLabel* headwordLabel = nullptr;  // "見出し語"
    QLineEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* okButton = nullptr;        // "OK"
    QPushButton* previousButton = nullptr;  // "前回"
    QPushButton* unknownButton = nullptr;   // "未知語"
    QCheckBox* wholeRunBox = nullptr;       // "全文": "未知語" offers the whole run's words
    QPushButton* updateButton = nullptr;    // "更新"
    QPushButton* cancelButton = nullptr;    // "ｷｬﾝｾﾙ"
    QPushButton* backButton = nullptr;      // "戻る"
    QLabel* statusLabel = nullptr;          // what the last "更新" did
    QListWidget* List1 = nullptr;

    Registration& logic() { return *logic_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void pullBoxes();
    void showLogic();
    void chooseUnknownList(bool wholeRun);

    void OK_Click();
    void previous_Click();
    void unknown_Click();
    void update_Click();
    void cancel_Click();
    void back_Click();
    void List1_Click();

    Engine& engine_;
    WindowReporter& reporter_;
    std::unique_ptr<Registration> logic_;
    // The list "未知語" is not taking from right now, kept where the user left it.
    std::u16string otherUnknownWords_;
};

}  // namespace esp
