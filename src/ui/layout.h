#pragma once

// Windows are built from declarative layout files (JSON) stored under resources/layouts/:
//
//   { "window": { "name": "...", "title": "...", "geometry": [left, top, width, height] },
//     "controls": [ { "name": "...", "kind": "edit", "parent": "...", "page": 0,
//                     "geometry": [l, t, w, h], "text": "...", ... },
//                   { "include": "editor/mob_base.json" } ] }
//
// A control's parent is "" (the window), a group box, or a page control with "page" naming the
// page. Positions are relative to the parent. Optional keys by kind: "text" (edit box content or
// caption), "visible" (default true), "checked", "multiline", "scroll" ("none", "vertical",
// "horizontal", "both"), "items" (combo and list boxes), "pages" (page controls), "columns" and
// "widths" (list views), "color", "mono", "transparent", "readonly", "bold". An included file
// holds { "controls": [...] } and is resolved relative to layouts/.

#include "ui/window.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mm::ui {

// Gives the text of a layout file by its path below layouts/, or nothing when it does not exist.
using LayoutSource = std::function<std::optional<std::string>(std::string_view path)>;

// The program's stored layouts.
LayoutSource stored_layouts();

// Builds a window; any fault (bad JSON, unknown kind or parent, duplicate name, missing include)
// throws LayoutError naming the file and the control.
std::unique_ptr<Window> load_window(std::string_view path, const LayoutSource& source = stored_layouts());

}  // namespace mm::ui
