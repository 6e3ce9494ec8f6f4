// Prints the stress text of the test suite at any length: bench_stress_text SENTENCES [SEED].
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/stress_text.h"

int main(int argc, char** argv)
{
    const int sentences = argc > 1 ? std::atoi(argv[1]) : 1000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1;
    const std::string text = esp::test::stressText(sentences, seed);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
