// The data directory and the development mode.
#include "app/windows/startup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace esp {

QString withTrailingSlash(const QString& dir)
{
    // Adds at most one "/": "a" becomes "a/", while "a/" and "a//" stay as they are.
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

StartupPlace chooseDataDirectory(const QString& programDir, const QString& developmentDir,
                                 const QString& developmentDataDir)
{
    StartupPlace place;
    place.appDir = withTrailingSlash(programDir);
    // The comparison is exact and case-sensitive and happens after the slash is added, so
    // "/opt/x/bin" matches "/opt/x/bin/" but a subdirectory of it does not.
    if (place.appDir == developmentDir) {
        place.appDir = withTrailingSlash(developmentDataDir);
        place.developmentMode = true;
    }
    return place;
}

bool isInDevelopmentDirectory(const QString& programDir, const QString& developmentDir)
{
    QString dev = developmentDir;
    // Every trailing "/" is removed before the case-insensitive substring test, so an empty or
    // all-slash developmentDir never counts as development.
    while (dev.endsWith(QLatin1Char('/'))) {
        dev.chop(1);
    }
    return !dev.isEmpty() && programDir.toLower().contains(dev.toLower());
}

void useJapaneseFallbackFont()
{
    QFont font = QApplication::font();
    // The application's own family stays first, so Latin text keeps it and only the characters it
    // lacks come from the Japanese face.
    font.setFamilies({font.family(), QStringLiteral("Noto Sans CJK JP")});
    QApplication::setFont(font);
}

bool hasDoubleWidthJapanese(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int column = metrics.horizontalAdvance(QLatin1Char('a'));
    // A zero width for 'a' fails at once, so a zero column cannot make 0 == 2 * 0 pass.
    return column > 0 && metrics.horizontalAdvance(QLatin1Char('W')) == column &&
           metrics.horizontalAdvance(QLatin1Char('i')) == column &&
           metrics.horizontalAdvance(QStringLiteral("犬")) == 2 * column &&
           metrics.horizontalAdvance(QStringLiteral("あ")) == 2 * column;
}

QFont glossFont()
{
    QFont wanted(QStringLiteral("Noto Sans Mono CJK JP"));
    wanted.setStyleHint(QFont::TypeWriter);
    // QFontInfo reports the face that was actually matched, so a substituted family fails this
    // first test.
    if (QFontInfo(wanted).family() == wanted.family() && hasDoubleWidthJapanese(wanted)) {
        return wanted;
    }
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
        QFont candidate(family);
        if (hasDoubleWidthJapanese(candidate)) {
            return candidate;
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

}  // namespace esp
