// The data directory and the development mode.
#include "app/windows/startup.h"

#include <QApplication>
#include <QFont>

namespace esp {

QString withTrailingSlash(const QString& dir)
{
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

StartupPlace chooseDataDirectory(const QString& programDir, const QString& developmentDir,
                                 const QString& developmentDataDir)
{
    StartupPlace place;
    place.appDir = withTrailingSlash(programDir);
    if (place.appDir == developmentDir) {
        place.appDir = withTrailingSlash(developmentDataDir);
        place.developmentMode = true;
    }
    return place;
}

bool isInDevelopmentDirectory(const QString& programDir, const QString& developmentDir)
{
    QString dev = developmentDir;
    while (dev.endsWith(QLatin1Char('/'))) {
        dev.chop(1);
    }
    return !dev.isEmpty() && programDir.toLower().contains(dev.toLower());
}

void useJapaneseFallbackFont()
{
    QFont font = QApplication::font();
    font.setFamilies({font.family(), QStringLiteral("Noto Sans CJK JP")});
    QApplication::setFont(font);
}

}  // namespace esp
