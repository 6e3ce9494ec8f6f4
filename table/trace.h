// Development trace files: what the lookup and the generation did to the word table, step by
// step, written to "DumpFL.txt" (the trace) and "DumpFL2.txt" (stage results, translations).
//
// Every writer tests its flags before it formats anything, so with tracing off a call costs a
// branch. Callers that would build a text themselves test the matching *Enabled() first, or
// hand the pieces to the variadic writers, which format them only when they write.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "table/string_utils.h"

namespace esp {

class WordTable;

class Trace {
public:
    // Creates both files anew (closing them first) and switches tracing and table dumps on.
    // False when a file cannot be created; the writers then skip that file.
    bool open(const std::filesystem::path& first, const std::filesystem::path& second);
    // "Dmp" and "dump2" close both; "抽出" closes only the first before rewriting it.
    void close();
    void closeFirst();

    bool tracing = false;
    bool tableDumps = false;
    bool glossTicked = true;         // the check box "逐語訳"
    bool translationTicked = false;  // the check box "訳文"

    bool linesEnabled() const { return tracing && glossTicked && first_.is_open(); }
    bool resultsEnabled() const { return tracing && translationTicked && first_.is_open(); }
    bool dumpsEnabled() const { return tracing && first_.is_open(); }
    bool tableDumpsEnabled() const { return tracing && tableDumps && first_.is_open(); }

    // Trace line: the text, when "逐語訳" is ticked. Several pieces are written one after the
    // other; a number is written in decimal with a blank for its sign.
    void line(std::u16string_view text)
    {
        if (linesEnabled()) {
            writeFirst(text);
        }
    }
    template <class... Parts>
    requires(sizeof...(Parts) >= 2) void line(const Parts&... parts)
    {
        if (linesEnabled()) {
            writeFirst(compose(parts...));
        }
    }

    // Result line: "dumpM " and the text, when "訳文" is ticked.
    void result(std::u16string_view text)
    {
        if (resultsEnabled()) {
            writeFirst(compose(u"dumpM ", text));
        }
    }
    template <class... Parts>
    requires(sizeof...(Parts) >= 2) void result(const Parts&... parts)
    {
        if (resultsEnabled()) {
            writeFirst(compose(u"dumpM ", parts...));
        }
    }

    // The last word the generation will reach from entry 0, with ex + 1.
    void lastWord(const WordTable& t)
    {
        if (dumpsEnabled()) {
            writeLastWord(t);
        }
    }

    // The text, "...", k and the classes of entries k to k + 4.
    void classWindow(const WordTable& t, std::u16string_view text, int k)
    {
        if (dumpsEnabled()) {
            writeClassWindow(t, text, k);
        }
    }

    // Every field of entries 0 to TOP + 2.
    template <class... Parts> void DumpT(const WordTable& t, const Parts&... label)
    {
        if (dumpsEnabled()) {
            writeDumpT(t, compose(label...));
        }
    }

    // Entries 0 to ex with their case marks and conditions.
    template <class... Parts> void dump(const WordTable& t, const Parts&... label)
    {
        if (tableDumpsEnabled()) {
            writeDump(t, compose(label...));
        }
    }

    // The range sx to ex with the range's prefix and suffix, when "訳文" is ticked. The stage
    // exits ("sub1 exit" ...) also go to the second file.
    void dump4(const WordTable& t, std::u16string_view label, std::u16string_view prefix,
               std::u16string_view suffix)
    {
        if (resultsEnabled()) {
            writeDump4(t, label, prefix, suffix);
        }
    }

    // A line in the second file: the translation of each recorded sentence.
    void secondLine(std::u16string_view text)
    {
        if (second_.is_open()) {
            writeSecond(text);
        }
    }

    // The rows of the last stage dump.
    const std::u16string& lastDumpText() const { return lastDump_; }

private:
    template <class Part> static void appendPart(std::u16string& out, const Part& part)
    {
        if constexpr (std::is_same_v<Part, char16_t>) {
            out.push_back(part);
        } else if constexpr (std::is_integral_v<Part> && !std::is_same_v<Part, bool>) {
            out.append(decimalWithBlank(part));
        } else {
            out.append(std::u16string_view(part));
        }
    }
    template <class... Parts> static std::u16string compose(const Parts&... parts)
    {
        std::u16string out;
        (appendPart(out, parts), ...);
        return out;
    }

    void writeFirst(std::u16string_view text);
    void writeSecond(std::u16string_view text);
    void writeLastWord(const WordTable& t);
    void writeClassWindow(const WordTable& t, std::u16string_view text, int k);
    void writeDumpT(const WordTable& t, std::u16string_view label);
    void writeDump(const WordTable& t, std::u16string_view label);
    void writeDump4(const WordTable& t, std::u16string_view label, std::u16string_view prefix,
                    std::u16string_view suffix);

    std::ofstream first_;
    std::ofstream second_;
    std::u16string lastDump_;
};

// The row formats of the three table dumps, one entry each, without the line break.
std::u16string dumpTRow(const WordTable& t, int i);
std::u16string dumpRow(const WordTable& t, int i);
std::u16string dump4Row(const WordTable& t, int i);

}  // namespace esp
