// Where the desktop program takes its data from, and whether it runs in development mode.
#pragma once

#include <QFont>
#include <QString>

namespace esp {

// A program started from the development directory reads and writes the data files of the
// development data directory and shows the development buttons.
inline const QString kDevelopmentDirectory = QStringLiteral("/opt/espalvino-dev/bin/");
inline const QString kDevelopmentDataDirectory = QStringLiteral("/opt/espalvino-dev/data/");

struct StartupPlace {
    QString appDir;  // the data directory, with a trailing "/"
    bool developmentMode = false;
};

// The splash's choice: the program's directory with a trailing "/", or the development data
// directory when that is exactly the development directory.
StartupPlace chooseDataDirectory(const QString& programDir,
                                 const QString& developmentDir = kDevelopmentDirectory,
                                 const QString& developmentDataDir = kDevelopmentDataDirectory);

// The main window's wider test: the program's directory, lower-cased, contains the development
// directory without its trailing "/", lower-cased.
bool isInDevelopmentDirectory(const QString& programDir,
                              const QString& developmentDir = kDevelopmentDirectory);

QString withTrailingSlash(const QString& dir);

// Japanese text takes its glyphs from a Japanese face, whatever the Latin one is.
void useJapaneseFallbackFont();

// The face the gloss is written in: its columns line up only where a Japanese character is
// exactly two Latin ones wide. The program asks for Noto Sans Mono CJK JP (installed with the
// program); when that is missing it takes the first installed face with that property, and
// without one a fixed-width face.
QFont glossFont();

// Whether a face writes a Japanese character exactly two Latin columns wide, every Latin
// letter one.
bool hasDoubleWidthJapanese(const QFont& font);

}  // namespace esp
