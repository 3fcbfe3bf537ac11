/*
 * Groups the flat option table once, on first use; the vector is static because returned spans
 * point into it.
 */
#include "mob_editor/group_options.h"

namespace mm::mob_editor {

std::span<const OptionOwner> option_groups()
{
    static const std::vector<OptionOwner> groups = group_by_owner(group_options);
    return groups;
}

const EntityOption* group_option(int group, int option)
{
    return option_at(option_groups(), group, option);
}

}  // namespace mm::mob_editor
