/*
 * Reads role colours out of a skin's text and decodes calls made inside the emulated machine. The
 * observer compares each called address with that of the attach export and turns a match into one
 * entry of applied.
 */
#include "support/recording_skin_library.h"

#include <stdexcept>
#include <string>

namespace mm::test {

ui::SkinColours skin_file_colours(std::string_view skin)
{
    ui::SkinColours colours;
    for (std::size_t role = 0; role < ui::skin_role_count; ++role) {
        // The newline ties the key to the start of a line, so a longer key with the same ending
        // does not match.
        const std::string key = "\n" + std::string(ui::skin_role_keys[role]) + "=#";
        const std::size_t at = skin.find(key);
        if (at == std::string_view::npos || at + key.size() + 6 > skin.size())
            throw std::logic_error("the skin has no colour for " + std::string(ui::skin_role_keys[role]));
        colours.rgb[role] = static_cast<std::uint32_t>(std::stoul(std::string(skin.substr(at + key.size(), 6)), nullptr, 16));
    }
    return colours;
}

void RecordingSkinLibrary::watch(shell::SkinLoader& loader)
{
    const std::uint32_t attach = loader.loader().get_export(shell::skin_attach_export);
    if (attach == 0)
        return;
    shell::dll_loader::EmulatedMachine& machine = loader.machine();
    // The observer holds this object and the machine by reference, so both must live as long as it
    // can be called.
    machine.set_call_observer([this, attach, &machine](std::uint32_t address, const shell::dll_loader::CallArguments& a) {
        if (address != attach)
            return;
        SkinApplication call;
        // A null pointer leaves the string empty, which stays distinct from "(unreadable)" for
        // memory that cannot be read.
        if (a[0] != 0)
            call.skin_data = machine.read(a[0], a[1]).value_or("(unreadable)");
        if (a[2] != 0)
            call.password = machine.read_text(a[2], 4096).value_or("(unreadable)");
        call.first = static_cast<int>(a[3]);
        call.second = static_cast<int>(a[4]);
        call.third = static_cast<int>(a[5]);
        applied.push_back(std::move(call));
    });
}

}  // namespace mm::test
