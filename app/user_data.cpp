// The user's data directory, its first start and the takeover of a newer shipped dictionary.
#include "app/user_data.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "dictionary/conversion.h"
#include "dictionary/dictionary.h"
#include "dictionary/registration.h"
#include "table/cp932.h"
#include "table/trace.h"
#include "table/unicode.h"

namespace esp {

namespace {

// Readings of every headword, in the order the dictionary keeps them.
using Entries = std::map<std::u16string, std::vector<std::u16string>>;

// Failures go through; the conversions' counts are not the user's business here.
class QuietReporter : public Reporter {
public:
    explicit QuietReporter(Reporter& outer) : outer_(outer) {}
    void fail(Message message, const Detail& detail) override { outer_.fail(message, detail); }
    void inform(Message, const Detail&, std::u16string_view) override {}
    bool confirm(Message, std::u16string_view) override { return false; }

private:
    Reporter& outer_;
};

std::optional<std::string> readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// Copies beside the target and renames into place, so the target is never half written.
bool copyInto(const std::filesystem::path& from, const std::filesystem::path& to, Reporter& reporter)
{
    const std::filesystem::path temporary = temporaryPathFor(to);
    std::error_code error;
    std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) {
        std::filesystem::rename(temporary, to, error);
    }
    if (error) {
        std::filesystem::remove(temporary);
        reporter.fail(Message::FileCannotCreate, to.u16string() + u": " + utf8ToUtf16(error.message()));
        return false;
    }
    return true;
}

// Every reading of an indexed dictionary, through its text form.
std::optional<Entries> readEntries(const std::filesystem::path& dictionaryPath,
                                   const std::filesystem::path& scratch, Reporter& reporter)
{
    Trace trace;
    Dictionary dictionary(reporter, trace);
    DictionaryConversion conversion(reporter, dictionary);
    if (conversion.dic2text(dictionaryPath, scratch).outcome != ConversionResult::Outcome::Done) {
        return std::nullopt;
    }
    dictionary.closeDictionary();
    const std::optional<std::string> bytes = readBytes(scratch);
    std::filesystem::remove(scratch);
    if (!bytes) {
        reporter.fail(Message::FileCannotOpen, scratch.u16string());
        return std::nullopt;
    }
    Entries entries;
    std::istringstream lines(*bytes);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            continue;
        }
        entries[fromCp932(line.substr(0, tab))].push_back(fromCp932(line.substr(tab + 1)));
    }
    return entries;
}

std::string timestamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The headwords whose readings differ between the dictionary the user started from and the
// user's own, with the user's readings (none: deleted).
std::map<std::u16string, std::vector<std::u16string>> userChanges(const Entries& base, const Entries& user)
{
    std::map<std::u16string, std::vector<std::u16string>> changes;
    static const std::vector<std::u16string> kNone;
    std::set<std::u16string> keys;
    for (const auto& [key, fields] : base) {
        keys.insert(key);
    }
    for (const auto& [key, fields] : user) {
        keys.insert(key);
    }
    for (const std::u16string& key : keys) {
        const auto inBase = base.find(key);
        const auto inUser = user.find(key);
        const std::vector<std::u16string>& before = inBase == base.end() ? kNone : inBase->second;
        const std::vector<std::u16string>& now = inUser == user.end() ? kNone : inUser->second;
        if (before != now) {
            changes[key] = now;
        }
    }
    return changes;
}

}  // namespace

std::optional<std::filesystem::path> userDataDirectory()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "espalvino";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "espalvino";
    }
    return std::nullopt;
}

Paths userPaths(const std::filesystem::path& programDir, const std::filesystem::path& userDir)
{
    Paths paths = Paths::inDirectory(programDir);
    const Paths user = Paths::inDirectory(userDir);
    paths.appDir = userDir;
    paths.bilingual = user.bilingual;
    paths.dictionary = user.dictionary;
    paths.textForm = user.textForm;
    paths.history = user.history;
    return paths;
}

std::optional<UserDataReport> prepareUserData(const std::filesystem::path& shippedDictionary,
                                              const std::filesystem::path& userDir, Reporter& outer)
{
    QuietReporter reporter(outer);
    std::error_code error;
    std::filesystem::create_directories(userDir, error);
    if (error) {
        reporter.fail(Message::FileCannotCreate, userDir.u16string() + u": " + utf8ToUtf16(error.message()));
        return std::nullopt;
    }
    const std::filesystem::path userDictionary = userDir / "espalvino.dic";
    const std::filesystem::path shippedCopy = userDir / kShippedCopyName;
    UserDataReport report;

    const std::optional<std::string> shipped = readBytes(shippedDictionary);
    if (!shipped) {
        reporter.fail(Message::FileCannotOpen, shippedDictionary.u16string());
        return std::nullopt;
    }
    if (!std::filesystem::exists(userDictionary)) {
        if (!copyInto(shippedDictionary, userDictionary, reporter) ||
            !copyInto(shippedDictionary, shippedCopy, reporter)) {
            return std::nullopt;
        }
        report.isFirstStart = true;
        return report;
    }
    const std::optional<std::string> copy = readBytes(shippedCopy);
    if (copy == shipped) {
        return report;
    }
    // A user dictionary without the copy it came from (made by hand, or by an older version):
    // what the user changed cannot be told, so it stays as it is and this shipped dictionary
    // becomes the base for the next update.
    if (!copy) {
        if (!copyInto(shippedDictionary, shippedCopy, reporter)) {
            return std::nullopt;
        }
        return report;
    }

    const std::filesystem::path scratch = userDir / "espalvino.update.text";
    const std::optional<Entries> base = readEntries(shippedCopy, scratch, reporter);
    const std::optional<Entries> user = base ? readEntries(userDictionary, scratch, reporter) : std::nullopt;
    if (!user) {
        return std::nullopt;
    }

    // The new dictionary is built beside, from the shipped one, and the user's changes are
    // written into it as registrations write them, which keeps the order of their readings.
    const std::filesystem::path built = userDir / "espalvino.update.dic";
    const std::filesystem::path scratchHistory = userDir / "espalvino.update.his";
    if (!copyInto(shippedDictionary, built, reporter)) {
        return std::nullopt;
    }
    const auto abandon = [&] {
        std::filesystem::remove(built);
        std::filesystem::remove(scratchHistory);
        return std::nullopt;
    };
    {
        Trace trace;
        Dictionary dictionary(reporter, trace);
        std::u16string previous;
        Registration registration(reporter, dictionary, built, scratchHistory, previous);
        // The readings were in a dictionary already; they are carried as they stand.
        registration.setChecksClasses(false);
        if (!registration.loadDictionary() || !registration.openHistory()) {
            return abandon();
        }
        for (const auto& [key, fields] : userChanges(*base, *user)) {
            std::u16string readings;
            for (const std::u16string& field : fields) {
                readings += readings.empty() ? u"" : u"\r\n";
                readings += field;
            }
            std::u16string stored;
            if (registration.locateHeadword(key, stored) < 0 ||
                registration.updateHeadword(key, readings) < 0) {
                return abandon();
            }
            report.carriedHeadwords.push_back(key);
        }
    }
    std::filesystem::remove(scratchHistory);
    report.backup = userDir / ("espalvino-" + timestamp() + ".dic");
    if (!copyInto(userDictionary, report.backup, reporter)) {
        return abandon();
    }
    std::filesystem::rename(built, userDictionary, error);
    if (error) {
        abandon();
        reporter.fail(Message::FileCannotCreate,
                      userDictionary.u16string() + u": " + utf8ToUtf16(error.message()));
        return std::nullopt;
    }
    // Only now is the new shipped dictionary the base: a failure before leaves the next start to
    // try again.
    if (!copyInto(shippedDictionary, shippedCopy, reporter)) {
        return std::nullopt;
    }
    report.isUpdated = true;
    return report;
}

std::u16string carriedOverText(const UserDataReport& report)
{
    std::u16string text = u"新しい辞書に入れ替えました。";
    if (report.carriedHeadwords.empty()) {
        text += u"登録・変更された見出し語はありませんでした。";
    } else {
        text += u"登録・変更した見出し語 " + utf8ToUtf16(std::to_string(report.carriedHeadwords.size())) +
                u" 件を引き継ぎました:";
        constexpr std::size_t kShown = 20;
        for (std::size_t i = 0; i < report.carriedHeadwords.size() && i < kShown; ++i) {
            text += u" " + report.carriedHeadwords[i];
        }
        if (report.carriedHeadwords.size() > kShown) {
            text += u" …";
        }
    }
    text += u"\n以前の辞書は " + report.backup.u16string() + u" に残してあります。";
    return text;
}

}  // namespace esp
