// Opening and releasing the program's dictionary together with the tables that come with it.
#pragma once

namespace esp {

class Engine;

// Opens espalvino.dic and builds the affix table unless slot 0 holds it open already, with the
// table built: 0, or -1 after "辞書が開けません" when the file cannot be opened.
int ensureDictionaryOpen(Engine& engine);

// Closes the dictionary so that a window may rewrite the file; ensureDictionaryOpen reopens it.
void releaseDictionary(Engine& engine);

}  // namespace esp
