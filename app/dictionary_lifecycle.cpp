// The dictionary's open state for the whole program.
#include "app/dictionary_lifecycle.h"

#include "analysis/affix_table.h"
#include "app/engine.h"

namespace esp {

int ensureDictionaryOpen(Engine& engine)
{
    if (engine.dictionaryOpen) {
        return 0;
    }
    if (engine.dictionary.openDictionary(engine.paths.dictionary) < 0) {
        engine.reporter.fail(Message::DictionaryCannotOpen);
        return -1;
    }
    engine.dictionaryOpen = true;
    buildAffixTable(engine.affixTable);
    return 0;
}

void releaseDictionary(Engine& engine)
{
    if (engine.dictionaryOpen) {
        engine.dictionary.closeDictionary();
    }
    engine.dictionaryOpen = false;
}

}  // namespace esp
