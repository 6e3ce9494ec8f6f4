// The dictionary's open state for the whole program, read from the dictionary itself.
#include "app/dictionary_lifecycle.h"

#include "analysis/affix_table.h"
#include "app/engine.h"

namespace esp {

int ensureDictionaryOpen(Engine& engine)
{
    // Whatever ran since the last call may have closed slot 0 (a conversion does), or opened
    // another file in it: only the program's own dictionary, open, counts.
    Dictionary& dictionary = engine.dictionary();
    const bool isOpen = dictionary.isOpen(0) && dictionary.slot(0)->path == engine.paths().dictionary;
    if (isOpen && !engine.affixTable().empty()) {
        return 0;
    }
    if (!isOpen && dictionary.openDictionary(engine.paths().dictionary) < 0) {
        engine.reporter().fail(Message::DictionaryCannotOpen);
        return -1;
    }
    buildAffixTable(engine.affixTable());
    return 0;
}

void releaseDictionary(Engine& engine)
{
    engine.dictionary().closeDictionary();
}

}  // namespace esp
