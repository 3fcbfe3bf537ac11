#pragma once

// The texts the AI section readers keep of the last line they read. The caller of the mob reader
// owns them; a read of a dropped file keeps them for that read only.

#include <string>

namespace mm::mob_editor {

// The cuts of one AI line: the entry without its comment, the goal or selector key, and the
// parameters between the braces.
struct AiLineTexts {
    std::string entry;
    std::string key;
    std::string parameters;
};

struct MobReaderTexts {
    AiLineTexts goal;
    AiLineTexts target;

    // Empties every text and gives its memory back.
    void release()
    {
        for (AiLineTexts* texts : {&goal, &target}) {
            for (std::string* text : {&texts->entry, &texts->key, &texts->parameters}) {
                text->clear();
                text->shrink_to_fit();
            }
        }
    }
};

}  // namespace mm::mob_editor
