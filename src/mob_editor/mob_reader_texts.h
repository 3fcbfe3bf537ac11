#pragma once

// The texts the AI section readers keep of the last line they read. They live as long as the
// program (the program owns them and its exit clean-up releases them), not in globals.

#include <string>

namespace mm::reader {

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

}  // namespace mm::reader
