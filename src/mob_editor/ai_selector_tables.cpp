/*
 * Answers two questions about the constant AI tables: which parameter keys a row asks for, and
 * which table entry describes such a key. A key from ai_asked_keys can be passed with the row's
 * own key to find_ai_parameter to get the prompt and initial value. Results point into the
 * caller's data and are not copies.
 */
#include "mob_editor/ai_selector_tables.h"

#include <algorithm>

namespace mm::mob_editor {

std::span<const std::string_view> ai_asked_keys(const AiSelector& row)
{
    switch (row.shape) {
    case AiShape::NoParameter:
        return {};
    case AiShape::OneParameter:
    case AiShape::AfterBlank:
        // AfterBlank must be taken here because its only key is empty: the search below would stop
        // at once and report no question.
        return std::span<const std::string_view>(row.parameters).first(1);
    case AiShape::SeveralParameters:
        break;
    }
    // The first empty place ends the keys. "bowattack" has three and yields three; "patrol" never
    // gets here; with all four places filled the search reaches the end and yields four.
    auto used = std::find(row.parameters.begin(), row.parameters.end(), std::string_view());
    return std::span<const std::string_view>(row.parameters.begin(), used);
}

const AiParameter* find_ai_parameter(std::span<const AiParameter> parameters, std::string_view selector,
                                     std::string_view key)
{
    // Unused places in a parameter's selector array are empty strings, so an empty selector would
    // otherwise match nearly any entry with the right key.
    if (selector.empty())
        return nullptr;
    for (const AiParameter& parameter : parameters) {
        if (parameter.key != key)
            continue;
        // The key alone is not unique: "s" belongs to the flee goals, "fleesun" and "breed" among
        // others, each with its own default.
        if (std::find(parameter.selectors.begin(), parameter.selectors.end(), selector) != parameter.selectors.end())
            return &parameter;
    }
    return nullptr;
}

}  // namespace mm::mob_editor
