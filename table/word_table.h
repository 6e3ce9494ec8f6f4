// The word table of the current sentence (being built).
#pragma once

namespace esp {

class WordTable {};

}  // namespace esp
