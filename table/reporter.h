// How the engine tells the user something: the windows show message boxes, the command-line
// tool writes to stderr, tests record. The engine itself never prints or exits.
#pragma once

#include <string_view>

namespace esp {

// Every text the user can be shown. The fixed words sit in one table (messageText), so every
// front end reports the same words; the engine builds the full text around them.
enum class Message {
    AlreadyRunning,          // "実行中"
    SystemError,             // a system error description, as the system words it
    DictionaryCannotOpen,    // "辞書が開けません"
    DictionaryIndexInvalid,  // " 辞書のインデックス部が正しくない "
    DictionarySlotInvalid,   // "辞書番号が正しくない "
    DictionaryPointerError,  // " 辞書ポインターエラー"
    FileCannotOpen,          // "が開けません"
    FileCannotOpenSpaced,    // " が開けません"
    FileMissing,             // "がありません"
    FileCannotCreate,        // "が作成できません"
    FileOpenError,           // "オープンエラー"
    HeadwordInvalid,         // "見出し語が正しくありません"
    ReadingTooLong,          // "桁数オーバ"
    ConfirmUpdate,           // "更新しますか"
    NoSeparator,             // "区切りコードなし"
    NoHeadword,              // "見出し語がありません"
    TooManyTabs,             // "TABコードが多すぎます"
    HeadwordNotHalfWidth,    // "見出し語が半角ではありません"
    ControlCharacter,        // "制御文字があります": a line with a character below the blank
    DataOver,                // "データオーバ"
    OrderError,              // " 順序エラー"
    WriterError,             // "エラー "
    EntryTooLongForBlock,    // a reading that cannot fit one dictionary block with its headword
    ConvertedCount,          // "件" (indexed file to text)
    ConvertedTotal,          // "件数=" (text to indexed file)
    LineNumberSuffix,        // "件目 "
    DictionaryTooLarge,      // more blocks than a 16-bit link can number
    UnreadableCharacter,     // a text-form line with bytes that are not code page 932
    DictionaryDataBroken,    // an entry without a key stopped a scan of the whole file
};

std::u16string_view messageText(Message id);

class Reporter {
public:
    virtual ~Reporter() = default;

    // Something failed; `text` is the whole text of the message box.
    virtual void fail(Message id, std::u16string_view text, std::u16string_view title = {}) = 0;

    // A result the user asked for, such as a count.
    virtual void inform(Message id, std::u16string_view text, std::u16string_view title = {}) = 0;

    // A Yes/No question; true for Yes.
    virtual bool confirm(Message id, std::u16string_view text, std::u16string_view title = {}) = 0;

    // Called inside long loops so that a window can repaint and take a cancel.
    virtual void keepResponsive() {}
};

}  // namespace esp
