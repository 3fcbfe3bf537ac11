#pragma once

// The shapes of the lines of the AIGoalSelectors and AITargetSelectors sections. L is a row's label,
// T its availability tag, G its goal or selector key, K a parameter key, N the parameter's display
// name and v a typed answer, inserted unchanged. The adders write these lines and the mob reader
// cuts keys and parameters out of them between the pieces below.

#include <string>
#include <string_view>

namespace mm::mob_editor {

// Every YAML line starts with this; the entry (G and its parameters) runs up to ai_comment_start.
inline constexpr std::string_view ai_entry_prefix = "  - ";
inline constexpr std::string_view ai_comment_start = "  #[";
// The parameters of a braced line stand between these two.
inline constexpr std::string_view ai_parameters_open = "{";
inline constexpr std::string_view ai_parameters_close = "}  #[";
inline constexpr std::string_view ai_parameter_separator = ";";
inline constexpr std::string_view ai_key_value_separator = "=";

// "[" L "] [" T "]"
std::string ai_plain_display(std::string_view label, std::string_view tag);
// "[" N ": " v "] ": one answer's piece of a display line.
std::string ai_display_piece(std::string_view shown, std::string_view value);
// "[" L "] [" N ": " v "] [" T "]"
std::string ai_one_parameter_display(std::string_view label, std::string_view shown, std::string_view value,
                                     std::string_view tag);
// "[" L "] " pieces " [" T "]": the pieces each end in a blank, so two blanks stand before the tag.
std::string ai_several_parameters_display(std::string_view label, std::string_view pieces, std::string_view tag);

// K "=" v
std::string ai_parameter_piece(std::string_view key, std::string_view value);

// "  - " G "  #[[" T "]" L "]***"
std::string ai_plain_yaml(std::string_view key, std::string_view tag, std::string_view label);
// "  - " G "{" parameters "}  #[[" T "]" L "]***", parameters being K "=" v pieces joined by ";".
std::string ai_braced_yaml(std::string_view key, std::string_view parameters, std::string_view tag,
                           std::string_view label);
// "  - " G " " v "  #[[" T "]" L "]***"
std::string ai_after_blank_yaml(std::string_view key, std::string_view value, std::string_view tag,
                                std::string_view label);

}  // namespace mm::mob_editor
