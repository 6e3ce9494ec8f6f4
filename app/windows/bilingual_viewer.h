// The bilingual viewer taiyakuF: the bilingual file a page at a time, with "続き" for the next
// page and "戻る" back to the main window.
#pragma once

#include <QDialog>
#include <filesystem>

#include "app/text_tools.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace esp {

class Dialogs;

class taiyakuF : public QDialog {
    Q_OBJECT
public:
    taiyakuF(std::filesystem::path bilingualPath, Dialogs& dialogs, QWidget* parent = nullptr);

    // Opens the file and shows its first page; false (with a message) when it cannot be read.
    bool load();

    QFrame* Image1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* backButton = nullptr;      // "戻る"
    QPushButton* continueButton = nullptr;  // "続き"

signals:
    // "戻る" or the close box: the run is over for the main window.
    void back();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void readPage();
    void continue_Click();

    std::filesystem::path path_;
    Dialogs& dialogs_;
    BilingualPages pages_;
};

}  // namespace esp
