// The splash window: fixed size, no title-bar buttons, light cyan, three labels and a timer.
#include "app/windows/splash_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace esp {

namespace {

// The families are tried in order, so a missing face falls back to the next one and finally to the
// generic serif or sans-serif.
QFont splashFont(const QStringList& families, int points)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    return font;
}

}  // namespace

// Qt::SplashScreen with FramelessWindowHint gives a window without a title bar or buttons;
// showMain_ is kept until Timer1 fires.
splashF::splashF(std::function<void()> showMain, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), showMain_(std::move(showMain))
{
    setObjectName(QStringLiteral("splashF"));
    // Without autofill, the palette's Window colour would not be painted behind the labels.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 255, 255));
    setPalette(palette);

    const QStringList gothic{QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")};
    const QStringList mincho{
        QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("serif")};

    Label2 = new QLabel(QStringLiteral("エス日パルビノ"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(splashFont(gothic, 24));
    Label2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Label2->setAlignment(Qt::AlignCenter);

    ttl = new QLabel(QStringLiteral("エスペラント語/日本語翻訳支援"), this);
    ttl->setObjectName(QStringLiteral("ttl"));
    ttl->setFont(splashFont(mincho, 12));
    ttl->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    ttl->setAlignment(Qt::AlignCenter);

    Label3 = new QLabel(QStringLiteral("Ver."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(splashFont(gothic, 12));
    Label3->setAttribute(Qt::WA_TranslucentBackground);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 12);
    layout->addWidget(Label2);
    layout->addStretch(1);
    layout->addWidget(ttl);
    layout->addStretch(1);
    layout->addWidget(Label3);
    // With the size fixed at 440 by 220, the two stretches split the height that the margins and
    // labels leave, one on each side of ttl.
    setFixedSize(440, 220);

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Subtracting the window's own centre from the centre of the available area places the
        // top-left corner so that the window sits in the middle; with no primary screen the window
        // stays where it is.
        move(screen->availableGeometry().center() - rect().center());
    }

    // Because it is single-shot, Timer1_Timer runs once, one second after construction.
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &splashF::Timer1_Timer);
    Timer1.start(1000);
    Label3->setText(QStringLiteral("Ver. 2.00 "));
}

void splashF::Timer1_Timer()
{
    Timer1.stop();
    if (showMain_) {
        showMain_();
    }
    // Calling showMain_ before close lets the main window appear before the splash goes; when
    // showMain_ is empty the splash only closes.
    close();
}

}  // namespace esp
