// The standard message boxes and file dialogs.
#include "app/windows/dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace esp {

void StandardDialogs::message(QWidget* parent, const QString& text, const QString& title)
{
    // An empty title falls back to kProductTitle; question does the same.
    QMessageBox::information(parent, title.isEmpty() ? kProductTitle : title, text);
}

bool StandardDialogs::question(QWidget* parent, const QString& text, const QString& title)
{
    // Any result other than Yes gives false.
    return QMessageBox::question(
               parent, title.isEmpty() ? kProductTitle : title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString StandardDialogs::openFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    // The dialog itself changes nothing on disk.
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter, nullptr, QFileDialog::ReadOnly);
}

QString StandardDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    // An empty QString as the directory lets the dialog choose where it starts.
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}

void StandardDialogs::openDocument(const QString& path)
{
    // The local path becomes a file URL, and the desktop picks the program that opens it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace esp
