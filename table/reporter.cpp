// The fixed texts of every message.
#include "table/reporter.h"

namespace esp {

std::u16string_view messageText(Message id)
{
    switch (id) {
    case Message::AlreadyRunning:
        return u"実行中";
    case Message::SystemError:
        return u":";
    case Message::DictionaryCannotOpen:
        return u"辞書が開けません";
    case Message::DictionaryIndexInvalid:
        return u" 辞書のインデックス部が正しくない ";
    case Message::DictionarySlotInvalid:
        return u"辞書番号が正しくない ";
    case Message::DictionaryPointerError:
        return u" 辞書ポインターエラー";
    case Message::FileCannotOpen:
        return u"が開けません";
    case Message::FileCannotOpenSpaced:
        return u" が開けません";
    case Message::FileMissing:
        return u"がありません";
    case Message::FileCannotCreate:
        return u"が作成できません";
    case Message::FileOpenError:
        return u"オープンエラー";
    case Message::HeadwordInvalid:
        return u"見出し語が正しくありません";
    case Message::ReadingTooLong:
        return u"桁数オーバ";
    case Message::ConfirmUpdate:
        return u"更新しますか";
    case Message::NoSeparator:
        return u"区切りコードなし";
    case Message::NoHeadword:
        return u"見出し語がありません";
    case Message::TooManyTabs:
        return u"TABコードが多すぎます";
    case Message::HeadwordNotHalfWidth:
        return u"見出し語が半角ではありません";
    case Message::ControlCharacter:
        return u"制御文字があります";
    case Message::DataOver:
        return u"データオーバ";
    case Message::OrderError:
        return u" 順序エラー";
    case Message::WriterError:
        return u"エラー ";
    case Message::EntryTooLongForBlock:
        return u"辞書の１ブロックに入りきらない行です";
    case Message::ConvertedCount:
        return u"件";
    case Message::ConvertedTotal:
        return u"件数=";
    case Message::LineNumberSuffix:
        return u"件目 ";
    case Message::DictionaryTooLarge:
        return u"辞書が大きすぎます";
    case Message::UnreadableCharacter:
        return u"読めない文字があります";
    case Message::DictionaryDataBroken:
        return u" 辞書のデータが正しくない ";
    }
    return {};
}

}  // namespace esp
