/*
 * Looks up options and tips by combo index in the constant tables, giving nullptr or nothing where
 * an index has no entry.
 */
#include "mob_editor/specific_entity_kinds.h"

namespace mm::mob_editor {

std::span<const OptionOwner> specific_entity_kinds()
{
    static const std::vector<OptionOwner> kinds = group_by_owner(specific_entity_options);
    return kinds;
}

const EntityOption* specific_entity_option(int group, int option)
{
    return option_at(specific_entity_kinds(), group, option);
}

std::optional<std::string_view> option_tip(std::span<const OptionTip> tips, int owner, int option)
{
    // Shifting a 32-bit value by a negative count or by 32 or more is undefined, hence the early
    // return.
    if (option < 0 || option >= 32)
        return std::nullopt;
    for (const OptionTip& tip : tips) {
        if (tip.owner == owner && (tip.options & (std::uint32_t {1} << option)) != 0)
            return tip.text;
    }
    return std::nullopt;
}

}  // namespace mm::mob_editor
