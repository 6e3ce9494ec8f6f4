// The splash window splashF: the product's name for one second, then the main window.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;

namespace esp {

class splashF : public QWidget {
    Q_OBJECT
public:
    // `showMain` opens the main window when the timer fires; the splash then closes itself.
    explicit splashF(std::function<void()> showMain, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    QLabel* ttl = nullptr;
    QLabel* Label3 = nullptr;
    QTimer Timer1;

private:
    void Timer1_Timer();

    std::function<void()> showMain_;
};

}  // namespace esp
