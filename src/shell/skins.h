#pragma once

// The latest-version text of the start window and the three stored window skins.

#include "shell/dll_loader/emulated_machine.h"
#include "shell/dll_loader/memory_dll_loader.h"
#include "ui/skin_library.h"
#include "ui/window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mm::shell {

// Fetches a web page and gives its body as text; empty text when the exchange fails.
using PageFetcher = std::function<std::string(std::string_view url)>;

// The stored skins, in the order of the start window's skin combo box.
struct StoredSkin {
    std::string_view name;
    std::string_view resource;  // path below resources/
};

inline constexpr std::array<StoredSkin, 3> stored_skins {{
    {"重金属", "skins/重金属.she"},
    {"淡蓝", "skins/淡蓝.she"},
    {"黑", "skins/黑.she"},
}};

// The bytes of a stored skin by its combo row; empty for a row without a skin.
std::string_view stored_skin_data(int row);

// The skin library among the resources: a 32-bit Windows DLL, and the export that applies a skin.
inline constexpr std::string_view skin_library_resource = "skins/skin_library.dll";
inline constexpr std::string_view skin_attach_export = "SkinH_AttachRes";

// The program's host module that the skin library imports from: SkinHost_Colour(role, 0xRRGGBB)
// once per colour role of ui/skin_roles.h, then SkinHost_Apply(), which takes the whole set for the
// skin painter. Both take their arguments off the stack (stdcall) and give 1 or 0.
inline constexpr std::string_view skin_host_module = "skinhost.dll";

// The program-lifetime skin loader: the emulated machine with the skin host module, and the one
// MemoryDllLoader that maps the skin library into it. Its painter may be none: then the skin
// library runs and nothing is drawn. The host module only keeps the set that the skin library
// applied, and the painter draws it after the call is back, only when it came back.
class SkinLoader final {
public:
    explicit SkinLoader(ui::SkinLibrary* painter);
    SkinLoader(const SkinLoader&) = delete;
    SkinLoader& operator=(const SkinLoader&) = delete;

    dll_loader::MemoryDllLoader& loader() { return m_loader; }
    dll_loader::EmulatedMachine& machine() { return m_machine; }

    // After a call into the skin library: the last whole set of colours it applied during the call
    // goes to the painter when the call came back, and is dropped when it did not. Either way the
    // next call starts with no colour given.
    void paint_applied(bool call_returned);

private:
    std::uint32_t set_colour(std::uint32_t role, std::uint32_t rgb);
    std::uint32_t apply();

    ui::SkinLibrary* m_painter;
    std::array<std::optional<std::uint32_t>, ui::skin_role_count> m_staged;
    std::optional<ui::SkinColours> m_applied;
    dll_loader::EmulatedMachine m_machine;
    dll_loader::MemoryDllLoader m_loader;
};

std::unique_ptr<SkinLoader> create_skin_loader(ui::SkinLibrary* painter);
// Maps the stored skin library into the loader, with no import resolver and no user data; a
// library that does not load leaves the skin button without effect.
void load_skin_library(SkinLoader& loader);
void release_skin_loader(std::unique_ptr<SkinLoader>& loader);

// The start window's created event: the text between "版本前缀" and "版本后缀" of the version page
// becomes the latest-version label; a failed fetch or a missing marker leaves it empty, silently.
void on_start_window_created(ui::Window& start_window, const PageFetcher& fetch);

// "确认": applies the skin of the combo's row; no selection does nothing.
void on_skin_confirm_clicked(ui::Window& start_window, SkinLoader& loader);

// Calls SkinH_AttachRes of the mapped skin library with the skin's address in the machine, its
// length, the password's address (0 for none) and the three integers; nothing when the library has
// no such export. Its result is not looked at.
void attach_skin_from_memory(SkinLoader& loader, std::string_view skin_data, std::string_view password, int first,
                             int second, int third);

// The page fetched with a GET over HTTP; empty text when the exchange fails. The start window waits
// for it, so the request gives up after a few seconds.
std::string fetch_page_over_http(std::string_view url);

}  // namespace mm::shell
