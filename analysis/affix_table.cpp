// The affix table and its fixed source rows.
#include "analysis/affix_table.h"

#include <array>

namespace esp {

namespace {

// Code 10 or 11 a prefix, 20 a suffix; the gloss is everything after the second comma.
// "mili" stands four times.
constexpr std::array<std::u16string_view, 153> kAffixSourceRows = {
    u"10,al,方向",
    u"10,ali,他",
    u"10,antau^,前",
    u"10,anti,反",
    u"10,apud,脇",
    u"10,au^to,自動",
    u"10,bio,生物",
    u"10,bo,義理",
    u"10,c^ef,主要",
    u"10,ciklo,環状",
    u"10,de,分離して",
    u"10,des,除去",
    u"10,dis,分散して",
    u"10,duon,半分",
    u"10,ek,開始",
    u"10,eks,前",
    u"10,ekster,外",
    u"10,el,外へ",
    u"10,en,中へ",
    u"10,for,あちらへ",
    u"10,foto,光",
    u"10,fus^,駄目な",
    u"10,ge,男女",
    u"10,hidro,水",
    u"10,hiper,上位",
    u"10,inter,中間",
    u"10,intra,内部",
    u"10,kontrau^,対立",
    u"10,kun,一緒に",
    u"10,makro,大",
    u"10,mal,正反対",
    u"10,mem,自ら",
    u"10,mini,小",
    u"10,mis,間違って",
    u"10,ne,非",
    u"10,neo,新",
    u"10,post,後",
    u"10,pra,原始",
    u"10,proto,最初",
    u"10,pseu^udo,擬似",
    u"10,re,再び",
    u"10,retro,逆行",
    u"10,s^tel,こっそり",
    u"10,sam,同",
    u"10,semi,半",
    u"10,sen,無",
    u"10,sin,自分を",
    u"10,sub,下",
    u"10,super,超",
    u"10,sur,上に",
    u"10,tele,遠隔",
    u"10,tra,通過して",
    u"10,trans,向こうに",
    u"10,tro,過",
    u"10,ultra,極",
    u"10,vic,副",
    u"11,al,+%2かけx",
    u"11,de,分離して",
    u"11,dis,分散して",
    u"11,ek,+%2始めx",
    u"11,el,外へ",
    u"11,en,中へ",
    u"11,en,内に",
    u"11,for,あちらへ",
    u"11,kun,一緒に",
    u"11,mal,正反対",
    u"11,mem,自ら",
    u"11,mis,+%2損じx",
    u"11,mis,間違って",
    u"11,ne,不",
    u"11,re,再び",
    u"11,sen,無",
    u"11,sin,自分を",
    u"11,sur,上に",
    u"11,tra,通過して",
    u"11,tut,全",
    u"11,mili,ミリ",
    u"11,mili,ミリ",
    u"11,mili,ミリ",
    u"11,mili,ミリ",
    u"20,ac^a/a,+粗悪",
    u"20,ac^o/o,+粗悪",
    u"20,adi/i,継続",
    u"20,ado/a,+継続10",
    u"20,ado/i,+事10",
    u"20,ado/o,+継続",
    u"20,aj^o/a,+事物10",
    u"20,aj^o/i,+物10",
    u"20,aj^o/o,+事物10",
    u"20,ano/o,+一員",
    u"20,anta/i,+%8れつつある55",
    u"20,anto/i,+%5いる人11",
    u"20,aro/o,+集団",
    u"20,ata/i,+%8れている55",
    u"20,ato/i,+%8れている人11",
    u"20,ebla/i,+事ができる55",
    u"20,ebla/i,可能55",
    u"20,ebli/i,可能",
    u"20,eco/a,+性質10",
    u"20,eco/i,+性質10",
    u"20,ega/a,強大",
    u"20,egi/i,強度",
    u"20,ego/o,大きい",
    u"20,ejo/i,+場所10",
    u"20,ejo/o,+場所",
    u"20,ema/i,+傾向がある55",
    u"20,emo/i,+傾向10",
    u"20,en/a,+に60",
    u"20,en/o,+に60",
    u"20,enda/a,必須の",
    u"20,ero/o,+分子",
    u"20,estro/o,+長",
    u"20,eta/a,少し",
    u"20,eti/i,微量",
    u"20,eto/a,小さい",
    u"20,eto/o,小さい",
    u"20,ido/o,子供の",
    u"20,ig^a/i,+動作55",
    u"20,ig^i/i,自動詞",
    u"20,ig^i/igi,動作",
    u"20,ig^o/i,+事13",
    u"20,ig^o/ig^i,+事10",
    u"20,iga/i,+使役55",
    u"20,igi/i,他動詞",
    u"20,igi/ig^i,他動詞",
    u"20,igo/i,+事10",
    u"20,ilo/i,+道具10",
    u"20,ilo/o,+道具",
    u"20,inda/i,+価値52",
    u"20,ino/o,女性の",
    u"20,inta/i,+%2おえた55",
    u"20,into/i,+%6人11",
    u"20,isma/o,+主義52",
    u"20,ismo/o,+主義",
    u"20,ista/o,+人52",
    u"20,isto/i,+者11",
    u"20,isto/o,+従事者11",
    u"20,ita/i,+%8れた55",
    u"20,ito/i,+%8れた人11",
    u"20,o/a,+名詞10",
    u"20,o/i,+事13",
    u"20,obla/a,+倍",
    u"20,onta/i,+%2ようとしている55",
    u"20,onto/i,+%2ようとする人11",
    u"20,ota/i,+%8れようとしている55",
    u"20,oto/i,+%8れようとしている人11",
    u"20,ujo/i,+容器",
    u"20,ujo/o,+容器",
    u"20,ulo/a,+人11",
    u"20,ulo/i,+者11",
    u"20,ulo/o,+人11",
    u"20,umi/i,諸関係",
    u"20,umo/o,+関係語",
};

}  // namespace

// The span views the static array itself, so it stays valid for the whole run and does not copy
// the rows.
std::span<const std::u16string_view> affixSourceRows()
{
    return kAffixSourceRows;
}

// Rows keep the order of the source array; affix readers take the first row that matches, so that
// order is the order in which the readings are tried.
void buildAffixTable(AffixTable& affixTable)
{
    affixTable.clear();
    // Each prefix row is pushed twice, plain and with "-", so the 80 extra places are exactly
    // enough for the hyphenated copies.
    affixTable.reserve(kAffixSourceRows.size() + 80);
    for (const std::u16string_view source : kAffixSourceRows) {
        // Each row is split at its first two commas: "20,ado/a,+継続10" gives code "20", field
        // "ado/a" and gloss "+継続10", including any leading "+" and trailing class digits.
        const std::size_t firstComma = source.find(u',');
        const std::size_t secondComma = source.find(u',', firstComma + 1);
        const std::u16string_view code = source.substr(0, firstComma);
        const std::u16string_view field = source.substr(firstComma + 1, secondComma - firstComma - 1);
        AffixRow row;
        // Only the first digit of the code is kept, so codes 10 and 11 both become kAffixPrefix
        // (1) and code 20 becomes kAffixSuffix (2).
        row.kind = static_cast<std::int16_t>(code.front() - u'0');
        row.gloss = source.substr(secondComma + 1);
        // A prefix field is never split at "/", and the hyphenated copy shares its gloss, so "al"
        // yields rows "al" and "al-" with the same "方向".
        if (row.kind == kAffixPrefix) {
            row.affix = field;
            AffixRow hyphenated = row;
            hyphenated.affix.push_back(u'-');
            affixTable.push_back(std::move(row));
            affixTable.push_back(std::move(hyphenated));
            // Skips the suffix handling below, which would otherwise push the prefix row a second
            // time.
            continue;
        }
        // "ado/a" gives affix "ado" and replacement "a". Without a slash, as in "adi", the whole
        // field is the affix and the replacement stays empty; the affix reader then restores the
        // affix's own last letter instead.
        const std::size_t slash = field.find(u'/');
        row.affix = field.substr(0, slash);
        if (slash != std::u16string_view::npos) {
            row.replacement = field.substr(slash + 1);
        }
        affixTable.push_back(std::move(row));
    }
}

}  // namespace esp
