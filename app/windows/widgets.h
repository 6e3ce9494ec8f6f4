// Small helpers the windows share when they build their controls.
#pragma once

#include <QPushButton>
#include <QString>

namespace esp {

// A button named for the tests and the handlers. Enter belongs to the text boxes, so no button
// of a dialog becomes its default.
inline QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace esp
