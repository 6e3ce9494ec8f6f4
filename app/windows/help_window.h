// The help window helpF: the help text file, read-only, until "戻る".
#pragma once

#include <QDialog>
#include <filesystem>

class QPlainTextEdit;
class QPushButton;

namespace esp {

class Dialogs;

class helpF : public QDialog {
    Q_OBJECT
public:
    helpF(std::filesystem::path helpPath, Dialogs& dialogs, QWidget* parent = nullptr);

    // Reads the help text; false (with a message) when it cannot be read.
    bool load();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* backButton = nullptr;  // "戻る"

private:
    std::filesystem::path path_;
    Dialogs& dialogs_;
};

}  // namespace esp
