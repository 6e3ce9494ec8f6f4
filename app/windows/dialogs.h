// Message boxes, the file dialogs and the desktop's "open", as every window asks for them. The program shows
// the standard ones; a test puts its own answers in their place, so that nothing waits for a person.
#pragma once

#include <QString>

class QWidget;

namespace esp {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box with an OK button.
    virtual void message(QWidget* parent, const QString& text, const QString& title) = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(QWidget* parent, const QString& text, const QString& title) = 0;
    // The standard open-file dialog; an empty path when it was cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    // The standard save-file dialog; an empty path when it was cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    // Opens a document with the program the desktop associates with its type; errors ignored.
    virtual void openDocument(const QString& path) = 0;
};

class StandardDialogs : public Dialogs {
public:
    void message(QWidget* parent, const QString& text, const QString& title) override;
    bool question(QWidget* parent, const QString& text, const QString& title) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    void openDocument(const QString& path) override;
};

// The title of a message box that names none.
inline const QString kProductTitle = QStringLiteral("エス日パルビノ");

}  // namespace esp
