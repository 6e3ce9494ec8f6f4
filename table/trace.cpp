// Development trace files and their row formats.
#include "table/trace.h"

#include "table/cp932.h"
#include "table/word_table.h"

namespace esp {
namespace {

// A trace file is replaced, never appended to: each translation starts a fresh trace.
bool create(std::ofstream& file, const std::filesystem::path& path)
{
    // Binary mode stops the CR LF that writeLine appends from being translated again, and trunc
    // drops whatever an earlier trace left in the file.
    file.open(path, std::ios::binary | std::ios::trunc);
    return file.is_open();
}

void writeLine(std::ofstream& file, std::u16string_view text)
{
    // Each line is converted to code page 932 and ended with CR LF, so both trace files are CP932
    // text even though the engine works in UTF-16.
    std::string bytes = toCp932(text);
    bytes.append("\r\n");
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The number of rows a dump can print: there is nothing past the table to show.
int lastRow(int wanted)
{
    // Caps a wanted last index at kEntrySlots - 1, the last slot the table stores. For example,
    // were kEntrySlots 200, a wanted 250 would give 199 while 12 stays 12.
    return wanted < WordTable::kEntrySlots ? wanted : WordTable::kEntrySlots - 1;
}

}  // namespace

bool Trace::open(const std::filesystem::path& first, const std::filesystem::path& second)
{
    close();
    // Both files are attempted even when the first one fails, so a failure of one still leaves the
    // other usable.
    const bool firstMade = create(first_, first);
    const bool secondMade = create(second_, second);
    // Tracing and table dumps are switched on whatever the result. Every *Enabled() check also
    // needs the first file to be open, so a failed first file silences all the first-file writers.
    tracing = true;
    tableDumps = true;
    return firstMade && secondMade;
}

void Trace::close()
{
    closeFirst();
    if (second_.is_open()) {
        second_.close();
    }
    // Resetting the error state after closing leaves no failbit from a failed write or close
    // behind for the next open on the same stream.
    second_.clear();
}

void Trace::closeFirst()
{
    if (first_.is_open()) {
        first_.close();
    }
    first_.clear();
}

void Trace::writeFirst(std::u16string_view text)
{
    writeLine(first_, text);
}

void Trace::writeSecond(std::u16string_view text)
{
    writeLine(second_, text);
}

void Trace::writeLastWord(const WordTable& t)
{
    // The word the sentence ends on, found the way the generation walks it.
    int k = 0;
    // Follows nextEntry from entry 0 until it returns 0, meaning no entry starts where the current
    // one ends; k then holds the final entry of that chain.
    for (int next = t.nextEntry(k); next != 0; next = t.nextEntry(k)) {
        k = next;
    }
    writeFirst(compose(u" last word=", t.ex + 1, u" ", t[k].entryJapanese));
}

void Trace::writeClassWindow(const WordTable& t, std::u16string_view text, int k)
{
    std::u16string out = compose(text, u"...", k);
    // Five classes in all, k through k + 4 inclusive.
    for (int i = k; i <= k + 4; ++i) {
        out.append(decimalWithBlank(t[i].wordClass));
    }
    writeFirst(out);
}

std::u16string dumpTRow(const WordTable& t, int i)
{
    const Entry& e = t[i];
    std::u16string row = padNumber(i, 2);
    row.push_back(u'/');
    row.append(padNumber(e.entryStart, 3));
    row.append(padNumber(e.entryEnd, 3));
    row.append(padNumber(e.wordClass, 3));
    row.append(padNumber(e.clauseMark, 3));
    row.append(padNumber(e.verbForm, 3));
    row.push_back(u' ');
    row.append(t.entryWords(i));
    row.append(u" | ");
    row.append(e.entryJapanese);
    row.append(u"|");
    row.append(e.entryCondition);
    row.append(u" | ");
    row.append(e.entryCondition);
    return row;
}

std::u16string dumpRow(const WordTable& t, int i)
{
    const Entry& e = t[i];
    std::u16string row = decimalWithBlank(i);
    row.append(decimalWithBlank(e.entryStart));
    row.append(decimalWithBlank(e.entryEnd));
    row.append(decimalWithBlank(e.wordClass));
    row.push_back(u' ');
    row.append(e.caseMark);
    row.push_back(u' ');
    row.append(e.entryJapanese);
    row.append(u"| ");
    row.append(e.entryCondition);
    return row;
}

std::u16string dump4Row(const WordTable& t, int i)
{
    const Entry& e = t[i];
    std::u16string row = padNumber(i, 4);
    row.append(padNumber(e.entryStart, 3));
    row.append(padNumber(e.entryEnd, 3));
    row.append(padNumber(e.wordClass, 3));
    row.push_back(u' ');
    row.append(e.caseMark);
    row.append(padNumber(e.clauseMark, 3));
    row.append(padNumber(e.verbForm, 3));
    row.push_back(u' ');
    row.append(e.entryJapanese);
    row.append(u" | ");
    row.append(t.entryWords(i));
    return row;
}

void Trace::writeDumpT(const WordTable& t, std::u16string_view label)
{
    writeFirst(compose(u"  *　DumpT ** ", label, t.TOP));
    for (int i = 0; i <= lastRow(t.TOP + 2); ++i) {
        writeFirst(dumpTRow(t, i));
    }
}

void Trace::writeDump(const WordTable& t, std::u16string_view label)
{
    writeFirst(compose(label, u" ", t.ex));
    for (int i = 0; i <= lastRow(t.ex); ++i) {
        writeFirst(dumpRow(t, i));
    }
}

void Trace::writeDump4(const WordTable& t, std::u16string_view label, std::u16string_view prefix,
                       std::u16string_view suffix)
{
    writeFirst(
        compose(u"-- dump4 (", label, u") sx=", t.sx, u" ex=", t.ex, t.TOP, u" TOP=", prefix, u"|", suffix));
    std::u16string block;
    // A negative sx is raised to 0 so the loop never reads before the start of the table.
    for (int i = t.sx < 0 ? 0 : t.sx; i <= lastRow(t.ex); ++i) {
        block.append(dump4Row(t, i));
        block.append(u"\r\n");
    }
    // The rows go out as one block, already ended line by line.
    const std::string bytes = toCp932(block);
    first_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Only labels that contain one of the three stage-exit markers copy the block to the second
    // file.
    const bool stageExit =
        contains(label, u"sub1 exit") || contains(label, u"sub2 exit") || contains(label, u"sub3 exit");
    if (stageExit && second_.is_open()) {
        second_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Kept in UTF-16 for lastDumpText(), with the CR LF after each row included.
    lastDump_ = std::move(block);
}

}  // namespace esp
