// The main window honyaku: the source box, the gloss and the translation, the buttons and menus
// that drive a translation run, and the doors to the viewers and the dictionary windows.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <memory>

#include "app/translation_run.h"

class QAction;
class QCheckBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSettings;

namespace esp {

class Engine;
class SourceBox;
class WindowReporter;
class dicconvF;
class helpF;
class taiyakuF;
class updateD;

class honyaku : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        bool developmentMode = false;  // the splash found the development directory
        QString programDir;            // for the window's own development test
        QString settingsFile;          // empty: the user's settings
    };

    honyaku(Engine& engine, WindowReporter& reporter, Options options, QWidget* parent = nullptr);
    ~honyaku() override;

    // Controls, named as the window definition names them.
    QFrame* Image1 = nullptr;
    SourceBox* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    QPushButton* jikko = nullptr;
    QPushButton* nextB = nullptr;
    QPushButton* pasteBT = nullptr;
    QPushButton* clearB = nullptr;
    QRadioButton* taiwaMODE = nullptr;
    QRadioButton* ikkatsuM = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLineEdit* kensu = nullptr;
    QPushButton* getdata = nullptr;
    QPushButton* Command1 = nullptr;     // "dump2"
    QPushButton* editor = nullptr;       // "Dmp"
    QPushButton* spacegyo = nullptr;     // "抽出"
    QPushButton* jishohenkan = nullptr;  // "辞書変換"

    // Menu items.
    QAction* openAction = nullptr;
    QAction* openUtf8Action = nullptr;
    QAction* bilingualAction = nullptr;
    QAction* conversionAction = nullptr;
    QAction* tmxAction = nullptr;
    QAction* quitAction = nullptr;
    QAction* registrationAction = nullptr;
    QAction* savedDataAction = nullptr;
    QAction* blankLinesAction = nullptr;
    QAction* helpAction = nullptr;

    bool developmentMode() const { return developmentMode_; }
    // Translate or Next data runs (its handler lets events run between phases and sentences).
    bool isTranslating() const;
    bool isConverting() const;
    taiyakuF* viewer() const;
    dicconvF* conversionWindow() const;
    updateD* registrationWindow() const;
    helpF* helpWindow() const;

    // Handlers, named after the controls they belong to.
    void jikko_Click();
    void nextB_Click();
    void clearB_Click();
    void pasteBT_Click();
    void getdata_Click();
    void openFile(SourceMenuItem item);
    void showBilingualFile();
    void openConversion();
    void openRegistration();
    void showSavedData();
    void spaceLines();
    void openHelp();
    void saveTmx();
    void editor_Click();
    void Command1_Click();
    void spacegyo_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void Form_Load();
    void Text1_Paste();
    QString convertPastedText(const QString& text);
    void updateCaption();
    void pullBoxes();
    void showRun();
    void updateControls();
    void setTranslating(bool translating);
    void runHandler(void (*handler)(Engine&));
    void conversionRunningChanged(bool running);
    void saveSettings();
    void showBilingualViewer();
    void syncControls();
    void afterHandler();

    Engine& engine_;
    WindowReporter& reporter_;
    Options options_;
    std::unique_ptr<QSettings> settings_;
    bool developmentMode_ = false;
    bool translating_ = false;
    bool closeAfterRun_ = false;
    QString captionLabel_;
    QPointer<taiyakuF> viewer_;
    QPointer<dicconvF> conversion_;
    QPointer<updateD> registration_;
    QPointer<helpF> help_;
};

}  // namespace esp
