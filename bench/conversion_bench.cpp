// Times espalvino-cli text2dic and dic2text on a generated text form of N lines and reports
// each run's wall time and peak resident memory (the child's ru_maxrss). Given a directory, the
// text form and the dictionary are left there for other measurements.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "table/cp932.h"

namespace {

// exitCode stays -1 when fork or wait4 fails; 128 marks a child that did not exit normally, such
// as one ended by a signal.
struct Run {
    int exitCode = -1;
    double seconds = 0;
    long peakKilobytes = 0;
};

Run runChild(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    // execv takes non-const char pointers, so the arguments are copied; argv ends with the null
    // pointer that execv requires.
    std::vector<std::string> copy = args;
    for (std::string& a : copy) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::fflush(stdout);  // the child must not repeat what is still buffered
    const auto start = std::chrono::steady_clock::now();
    // The clock starts before fork, so the wall time includes creating the process and exec.
    const pid_t pid = fork();
    if (pid == 0) {
        // The child's output is discarded so that only the report lines reach stdout; if execv
        // fails, the child exits with 127.
        std::freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        // ru_maxrss from wait4 is the peak resident size of the waited-for child, in kilobytes on
        // Linux.
        run.peakKilobytes = usage.ru_maxrss;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

// Esperanto-looking headwords with one to three Japanese readings each, in random order.
std::vector<std::u16string> generateLines(int count)
{
    static constexpr char16_t kSyllables[][3] = {u"ka", u"to", u"ri", u"ne", u"mo", u"la", u"pi",
                                                 u"su", u"ve", u"do", u"c^", u"g^", u"bo", u"fa",
                                                 u"ju", u"ze", u"ho", u"lu", u"ta", u"s^"};
    static constexpr char16_t kEndings[] = {u'o', u'a', u'i', u'e'};
    static constexpr std::u16string_view kGlosses[] = {
        u"犬", u"走", u"美しい", u"家", u"言葉", u"速く", u"書", u"町"};
    static constexpr std::u16string_view kCodes[] = {
        u"10", u"12", u"r30", u"50", u"53", u"60", u"k30", u"15"};
    std::mt19937 random(20261213);
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(lines.size()) < count) {
        std::u16string key;
        // Two to four two-character syllables plus one ending give keys of 5 to 9 characters, e.g.
        // "ka" + "to" + "o".
        const int syllables = 2 + static_cast<int>(random() % 3);
        for (int s = 0; s < syllables; ++s) {
            key += kSyllables[random() % 20];
        }
        key += kEndings[random() % 4];
        if (random() % 10 == 0) {
            // Subtracting 32 upper-cases a lower-case ASCII first letter, e.g. 'k' (107) becomes
            // 'K' (75).
            key[0] = static_cast<char16_t>(key[0] - 32);  // a capitalised word
        }
        const int readings = 1 + static_cast<int>(random() % 3);
        // Readings stop as soon as count lines exist, so the form has exactly count lines even
        // when the last key gets fewer readings.
        for (int r = 0; r < readings && static_cast<int>(lines.size()) < count; ++r) {
            const std::size_t g = random() % 8;
            // Each line is the key, a tab, then a gloss followed directly by its code; the gloss
            // and the code share the index g.
            lines.push_back(key + u"\t" + std::u16string(kGlosses[g]) + std::u16string(kCodes[g]));
        }
    }
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
}

void report(const char* what, const Run& run)
{
    std::printf("%-10s exit %d  %.3f s  peak %ld KiB\n", what, run.exitCode, run.seconds, run.peakKilobytes);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_conversion ESPALVINO_CLI [LINES [KEEP_DIR]]\n");
        return 2;
    }
    const std::string cli = argv[1];
    // atoi gives 0 for a non-number, which writes an empty form.
    const int count = argc > 2 ? std::atoi(argv[2]) : 50000;
    const bool isKept = argc > 3;
    const auto dir =
        isKept ? std::filesystem::path(argv[3])
               : std::filesystem::temp_directory_path() / ("espalvino-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string text = (dir / "espalvino.text").string();
    const std::string dic = (dir / "espalvino.dic").string();
    const std::string back = (dir / "back.text").string();

    std::u16string form;
    for (const std::u16string& line : generateLines(count)) {
        form += line;
        form += u"\r\n";
    }
    {
        std::ofstream out(text, std::ios::binary);
        // Lines end in CR LF; the file holds the form as esp::toCp932 encodes it, written in
        // binary mode so the line ends are not altered.
        out << esp::toCp932(form);
    }
    std::printf("text form: %d lines, %ju bytes\n",
                count,
                static_cast<std::uintmax_t>(std::filesystem::file_size(text)));

    // Running --help measures the CLI's start-up cost alone, as a baseline for the two
    // conversions.
    report("startup", runChild({cli, "--help"}));
    const Run toDic = runChild({cli, "text2dic", "--dict", dic, "--text", text});
    report("text2dic", toDic);
    if (toDic.exitCode != 0) {
        std::fprintf(stderr, "text2dic failed (exit %d): nothing to convert back\n", toDic.exitCode);
        return 1;
    }
    std::printf("dictionary: %ju bytes (%ju blocks)\n",
                static_cast<std::uintmax_t>(std::filesystem::file_size(dic)),
                static_cast<std::uintmax_t>(std::filesystem::file_size(dic) / 256 - 1));
    const Run toText = runChild({cli, "dic2text", "--dict", dic, "--text", back});
    report("dic2text", toText);
    std::printf("text written back: %ju bytes\n",
                static_cast<std::uintmax_t>(std::filesystem::file_size(back)));

    // A directory given on the command line is kept with its three files; a temporary one is
    // removed.
    if (!isKept) {
        std::filesystem::remove_all(dir);
    }
    // Returns 1 if either conversion fails; the exit code of the startup run does not count.
    return toDic.exitCode == 0 && toText.exitCode == 0 ? 0 : 1;
}
