// How the engine tells the user something: the windows show message boxes, the command-line
// tool writes to stderr, tests record. The engine itself never prints or exits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace esp {

// Every text the user can be shown. Each has its words once, in one table beside messageText,
// with "{}" where the detail's text goes and "{n}" where its number goes (written with a blank
// in front, " 12"). A caller names the message once, and every front end shows the same words.
enum class Message {
    AlreadyRunning,          // "実行中"
    SystemError,             // a system error description, as the system words it
    DictionaryCannotOpen,    // "辞書が開けません"
    DictionaryIndexInvalid,  // path, " 辞書のインデックス部が正しくない ", cell number
    DictionarySlotInvalid,   // "辞書番号が正しくない ", slot number
    DictionaryPointerError,  // " 辞書ポインターエラー"
    FileCannotOpen,          // path, "が開けません"
    FileCannotOpenSpaced,    // path, " が開けません"
    FileMissing,             // path, "がありません"
    FileCannotCreate,        // path, "が作成できません"
    FileOpenError,           // path, "オープンエラー"
    HeadwordInvalid,         // "見出し語が正しくありません"
    ReadingTooLong,          // "桁数オーバ"
    ConfirmUpdate,           // "更新しますか"
    NoSeparator,             // "区切りコードなし", line number, "件目 ", line
    NoHeadword,              // "見出し語がありません", line number, "件目 ", line
    TooManyTabs,             // "TABコードが多すぎます", line number, "件目 ", line
    HeadwordNotHalfWidth,    // "見出し語が半角ではありません", line number, "件目 ", line
    ControlCharacter,        // "制御文字があります", line number, "件目 ", line
    DataOver,                // "データオーバ", line number, line
    OrderError,              // " 順序エラー", previous key, " > ", key
    WriterError,             // "エラー ", count, "件目", reading
    EntryTooLongForBlock,    // a line that cannot fit one block with its headword: words, number, line
    ConvertedCount,          // count, "件" (indexed file to text)
    ConvertedTotal,          // "件数=", count (text to indexed file)
    DictionaryTooLarge,      // more blocks than a 16-bit link can number
    UnreadableCharacter,     // a line with text that is not code page 932: words, number, line
    DictionaryDataBroken,    // an entry without a key stopped a scan: path, words, count
    SameFileForBoth,         // a conversion that would write over what it reads: words, path
    SourceCut,               // a file beyond the bound: bytes left out, path
    ClipboardCut,            // a paste beyond the bound: characters left out
    InvalidEncoding,         // input not valid in its encoding: where and what
    ReadingWithoutClass,     // a reading without a class the table knows: line number, reading
    Updated,                 // a registration written: headword
    Notice,                  // a text composed by the caller, such as the carried-over headwords
};

// What a message says beyond its fixed words: a text (a path, a line as read, a key) and, for
// the messages that count something, a number. The views are only read during the call.
struct Detail {
    Detail() = default;
    Detail(std::u16string_view text) : text(text) {}
    Detail(const std::u16string& text) : text(text) {}
    Detail(const char16_t* text) : text(text) {}
    Detail(long long number, std::u16string_view text = {}) : text(text), number(number) {}

    std::u16string_view text;
    std::optional<long long> number;
};

// The whole text of a message: its words with the detail in its place.
std::u16string messageText(Message message, const Detail& detail = {});

class Reporter {
public:
    virtual ~Reporter() = default;

    // Something failed and the command was abandoned.
    virtual void fail(Message message, const Detail& detail = {}) = 0;

    // A result the user asked for, such as a count; `title` is the message box's title.
    virtual void inform(Message message, const Detail& detail = {}, std::u16string_view title = {}) = 0;

    // A Yes/No question; true for Yes.
    virtual bool confirm(Message question, std::u16string_view title = {}) = 0;

    // Called inside long loops so that a window can repaint and take a cancel.
    virtual void keepResponsive() {}
};

}  // namespace esp
