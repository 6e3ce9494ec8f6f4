// Development trace files (being built).
#pragma once

#include <string_view>

namespace esp {

class Trace {
public:
    // True when a plain trace line would be written; callers that must build a line test it first.
    bool linesEnabled() const { return false; }
    void line(std::u16string_view text) {}
};

}  // namespace esp
