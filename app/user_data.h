// Where a user's own data lives: the dictionary with the user's registrations, its history, its
// text form and the bilingual file, in the user's data directory, apart from the program
// directory that a rebuild or an update replaces. The dictionary there is made from the shipped
// one at first start, and a newer shipped dictionary is taken over with the user's own changes
// carried onto it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/paths.h"
#include "table/reporter.h"

namespace esp {

// $XDG_DATA_HOME/espalvino, or ~/.local/share/espalvino when that is not set (an empty or
// relative XDG_DATA_HOME is ignored, as the standard asks). Nothing when neither can be learned.
std::optional<std::filesystem::path> userDataDirectory();

// The copy of the shipped dictionary that the user's dictionary was last made from or carried
// onto; comparing it with the program directory's dictionary tells that a newer one arrived.
inline constexpr const char* kShippedCopyName = "espalvino.shipped.dic";

// The data paths of a program in `programDir` whose user keeps data in `userDir`: the dictionary,
// its history and text form and the bilingual file in userDir; what is shipped (the help text)
// and the development trace files in programDir.
Paths userPaths(const std::filesystem::path& programDir, const std::filesystem::path& userDir);

// What preparing the user's data did.
struct UserDataReport {
    bool isFirstStart = false;  // the user's dictionary was made from the shipped one
    bool isUpdated = false;     // a newer shipped dictionary was taken over
    // The headwords whose readings the user had changed (or deleted), carried onto the newer
    // shipped dictionary; sorted.
    std::vector<std::u16string> carriedHeadwords;
    std::filesystem::path backup;  // the user's dictionary as it was before the update
};

// Makes the user's data directory ready before the program opens the dictionary: at first start
// it is created with a copy of the shipped dictionary; when the shipped dictionary differs from
// the copy the user's dictionary was made from, every headword the user changed since (its
// readings differ from that copy: registrations, imports, a rebuilt text form) is carried onto
// the new shipped dictionary, the old dictionary is kept as a backup and the new one takes its
// place. Nothing when it fails (reported); the user's files are then as they were.
std::optional<UserDataReport> prepareUserData(const std::filesystem::path& shippedDictionary,
                                              const std::filesystem::path& userDir, Reporter& reporter);

// The message a front end shows after an update: how many headwords were carried over, which,
// and where the backup lies.
std::u16string carriedOverText(const UserDataReport& report);

}  // namespace esp
