// The text of every message, and how a detail is put into it.
#include "table/reporter.h"

#include "table/string_utils.h"

namespace esp {

namespace {

// Each message's words, with "{}" for the detail's text and "{n}" for its number; a leading blank
// in a template, as in DictionaryPointerError or OrderError, stays in the output.
constexpr std::u16string_view templateOf(Message message)
{
    switch (message) {
    case Message::AlreadyRunning:
        return u"実行中";
    case Message::SystemError:
        return u"{}";
    case Message::DictionaryCannotOpen:
        return u"辞書が開けません";
    case Message::DictionaryIndexInvalid:
        return u"{} 辞書のインデックス部が正しくない {n}";
    case Message::DictionarySlotInvalid:
        return u"辞書番号が正しくない {n}";
    case Message::DictionaryPointerError:
        return u" 辞書ポインターエラー";
    case Message::FileCannotOpen:
        return u"{}が開けません";
    case Message::FileCannotOpenSpaced:
        return u"{} が開けません";
    case Message::FileMissing:
        return u"{}がありません";
    case Message::FileCannotCreate:
        return u"{}が作成できません";
    case Message::FileOpenError:
        return u"{}オープンエラー";
    case Message::HeadwordInvalid:
        return u"見出し語が正しくありません";
    case Message::ReadingTooLong:
        return u"桁数オーバ";
    case Message::ConfirmUpdate:
        return u"更新しますか";
    case Message::NoSeparator:
        return u"区切りコードなし{n}件目 {}";
    case Message::NoHeadword:
        return u"見出し語がありません{n}件目 {}";
    case Message::TooManyTabs:
        return u"TABコードが多すぎます{n}件目 {}";
    case Message::HeadwordNotHalfWidth:
        return u"見出し語が半角ではありません{n}件目 {}";
    case Message::ControlCharacter:
        return u"制御文字があります{n}件目 {}";
    case Message::DataOver:
        return u"データオーバ{n} {}";
    case Message::OrderError:
        return u" 順序エラー{}";
    case Message::WriterError:
        return u"エラー {n}件目{}";
    case Message::EntryTooLongForBlock:
        return u"辞書の１ブロックに入りきらない行です{n}件目 {}";
    case Message::ConvertedCount:
        return u"{n}件";
    case Message::ConvertedTotal:
        return u"件数={n}";
    case Message::DictionaryTooLarge:
        return u"辞書が大きすぎます";
    case Message::UnreadableCharacter:
        return u"読めない文字があります{n}件目 {}";
    case Message::DictionaryDataBroken:
        return u"{} 辞書のデータが正しくない{n}";
    case Message::SameFileForBoth:
        return u"変換元と変換先が同じファイルです: {}";
    case Message::SourceCut:
        return u"ファイルが大きすぎるため、最後の{n} バイトは読み込んでいません: {}";
    case Message::ClipboardCut:
        return u"貼り付ける文字列が長すぎるため、最後の{n} 文字は貼り付けていません";
    case Message::InvalidEncoding:
        return u"文字コードが正しくありません: {}";
    case Message::ReadingWithoutClass:
        return u"{n}行目の訳語に品詞コードがありません: {}\n訳語のすぐ後に２けたの品詞コードを書きます"
               u"（例: ちょうど60、犬12、書k30）";
    case Message::Updated:
        return u"更新しました: {}";
    case Message::Notice:
        return u"{}";
    }
    // Reached only for a value that no case names, which then shows as an empty text.
    return {};
}

}  // namespace

std::u16string messageText(Message message, const Detail& detail)
{
    // The template is walked once, left to right: each "{}" becomes the detail's text and each
    // "{n}" its number through decimalWithBlank, so ConvertedCount with Detail(3) gives " 3件".
    const std::u16string_view words = templateOf(message);
    std::u16string text;
    std::size_t i = 0;
    while (i < words.size()) {
        // Only the template is scanned, so braces inside the detail's text are copied as they
        // stand and are never filled in.
        if (words.substr(i).starts_with(u"{}")) {
            text += detail.text;
            i += 2;
        } else if (words.substr(i).starts_with(u"{n}")) {
            // A template with "{n}" and a detail without a number loses the placeholder entirely
            // rather than showing 0; a template without "{}" likewise ignores the detail's text.
            if (detail.number) {
                text += decimalWithBlank(*detail.number);
            }
            i += 3;
        } else {
            // Any other character, including a lone brace that opens no placeholder, is copied
            // unchanged.
            text.push_back(words[i]);
            ++i;
        }
    }
    return text;
}

}  // namespace esp
