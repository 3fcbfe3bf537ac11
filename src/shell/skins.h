#pragma once

// The latest-version text of the start window and the three stored window skins.

#include "shell/skin_library.h"
#include "ui/window.h"

#include <array>
#include <functional>
#include <memory>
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

// The program-lifetime holder of the skin library. No library: the skin button does nothing.
class SkinLoader final {
public:
    SkinLoader() = default;
    SkinLoader(const SkinLoader&) = delete;
    SkinLoader& operator=(const SkinLoader&) = delete;

    void load(SkinLibrary* library) { m_library = library; }
    SkinLibrary* library() const { return m_library; }

private:
    SkinLibrary* m_library = nullptr;
};

std::unique_ptr<SkinLoader> create_skin_loader();
// Puts the skin library into the loader; no skin is applied yet.
void load_skin_library(SkinLoader& loader, SkinLibrary* library);
void release_skin_loader(std::unique_ptr<SkinLoader>& loader);

// The start window's created event: the text between "版本前缀" and "版本后缀" of the version page
// becomes the latest-version label; a failed fetch or a missing marker leaves it empty, silently.
void on_start_window_created(ui::Window& start_window, const PageFetcher& fetch);

// "确认": applies the skin of the combo's row; no selection does nothing.
void on_skin_confirm_clicked(ui::Window& start_window, const SkinLoader& loader);

// Hands the skin to the loader's library; nothing when no library is loaded.
void attach_skin_from_memory(const SkinLoader& loader, std::string_view skin_data, std::string_view password,
                             int first, int second, int third);

// The page fetched with a GET over HTTP; empty text when the exchange fails. The start window waits
// for it, so the request gives up after a few seconds.
std::string fetch_page_over_http(std::string_view url);

}  // namespace mm::shell
