#include "shell/skins.h"

#include "common/settings.h"
#include "resources/resources.h"
#include "shell/http/http_client.h"
#include "shell/program.h"

namespace mm::shell {

namespace {

constexpr std::string_view version_start_marker = "版本前缀";
constexpr std::string_view version_end_marker = "版本后缀";
constexpr int version_page_timeout_seconds = 5;

}  // namespace

std::string_view stored_skin_data(int row)
{
    if (row < 0 || row >= static_cast<int>(stored_skins.size()))
        return {};
    return resources::find(stored_skins[static_cast<std::size_t>(row)].resource).value_or(std::string_view());
}

std::unique_ptr<SkinLoader> create_skin_loader()
{
    return std::make_unique<SkinLoader>();
}

void load_skin_library(SkinLoader& loader, SkinLibrary* library)
{
    loader.load(library);
}

void release_skin_loader(std::unique_ptr<SkinLoader>& loader)
{
    loader.reset();
}

void on_start_window_created(ui::Window& start_window, const PageFetcher& fetch)
{
    const std::string page = fetch ? fetch(settings::version_page_url) : std::string();
    start_window.label(start_names::latest_version_label)
        .set_caption(http::extract_between_markers(page, version_start_marker, version_end_marker));
}

void on_skin_confirm_clicked(ui::Window& start_window, const SkinLoader& loader)
{
    const std::string_view data = stored_skin_data(start_window.combo_box(start_names::skin_combo).selected());
    if (data.empty())
        return;
    attach_skin_from_memory(loader, data, {}, 0, 0, 0);
}

void attach_skin_from_memory(const SkinLoader& loader, std::string_view skin_data, std::string_view password,
                             int first, int second, int third)
{
    if (SkinLibrary* library = loader.library())
        library->attach_res(skin_data, password, first, second, third);
}

std::string fetch_page_over_http(std::string_view url)
{
    return http::http_request(url, 0, {}, nullptr, nullptr, {}, nullptr, false, {}, {}, {}, {}, {},
                              version_page_timeout_seconds);
}

}  // namespace mm::shell
