// The TMX document of a run's sentences.
#include "app/tmx.h"

#include "table/string_utils.h"

namespace esp {

std::u16string withSupersignedLetters(std::u16string_view text)
{
    // The two strings run in parallel: the letter at an index in kLetters is the supersigned form
    // of the base at the same index in kBases. Each letter is a single UTF-16 unit, so a unit
    // index is enough.
    static constexpr std::u16string_view kBases = u"cghjsuCGHJSU";
    static constexpr std::u16string_view kLetters = u"ĉĝĥĵŝŭĈĜĤĴŜŬ";
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t letter = kBases.find(text[i]);
        // Only a base followed directly by '^' is replaced, and the '^' is consumed. "c^" gives
        // "ĉ", while "x^" or a lone '^' stays as written.
        if (letter != std::u16string_view::npos && i + 1 < text.size() && text[i + 1] == u'^') {
            out.push_back(kLetters[letter]);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::u16string xmlText(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A high surrogate is kept only together with the low surrogate after it, and both are
        // copied at once. A high surrogate without one is dropped here; a lone low surrogate is
        // dropped by the next check.
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                out.push_back(c);
                out.push_back(text[++i]);
            }
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0xDC00 && c <= 0xDFFF) ||
            c == 0xFFFE || c == 0xFFFF) {
            continue;
        }
        // Both quote characters are escaped, so the result also fits inside an attribute value, as
        // in the header's creationtool.
        switch (c) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        case u'\'':
            out += u"&apos;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::u16string> tmxOpening(std::u16string_view tool)
{
    return {
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        u"<tmx version=\"1.4\">",
        u"  <header creationtool=\"" + xmlText(tool) +
            u"\" creationtoolversion=\"2.00\" datatype=\"plaintext\" segtype=\"sentence\" adminlang=\"en\" "
            u"srclang=\"eo\" o-tmf=\"espalvino\"/>",
        u"  <body>",
    };
}

std::vector<std::u16string> tmxUnit(long long number, std::u16string_view source,
                                    std::u16string_view translation)
{
    // Only the source is converted from "^"-notation, before escaping, so the '^' is consumed
    // first. The translation is only escaped.
    return {
        u"    <tu tuid=\"" + decimal(number) + u"\">",
        u"      <tuv xml:lang=\"eo\"><seg>" + xmlText(withSupersignedLetters(source)) + u"</seg></tuv>",
        u"      <tuv xml:lang=\"ja\"><seg>" + xmlText(translation) + u"</seg></tuv>",
        u"    </tu>",
    };
}

std::vector<std::u16string> tmxClosing()
{
    return {u"  </body>", u"</tmx>"};
}

std::u16string tmxDocument(std::u16string_view tool, const std::vector<SentencePair>& pairs)
{
    std::u16string document;
    const auto add = [&document](const std::vector<std::u16string>& lines) {
        for (const std::u16string& line : lines) {
            document += line;
            document += u'\n';
        }
    };
    add(tmxOpening(tool));
    // The pre-increment numbers the first unit 1.
    long long number = 0;
    for (const SentencePair& pair : pairs) {
        add(tmxUnit(++number, pair.source, pair.translation));
    }
    add(tmxClosing());
    return document;
}

}  // namespace esp
