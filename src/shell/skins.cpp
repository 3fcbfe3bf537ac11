#include "shell/skins.h"

#include "common/settings.h"
#include "resources/resources.h"
#include "shell/http/http_client.h"
#include "shell/program.h"

#include <utility>

namespace mm::shell {

namespace {

constexpr std::string_view version_start_marker = "版本前缀";
constexpr std::string_view version_end_marker = "版本后缀";
constexpr int version_page_timeout_seconds = 5;

}  // namespace

std::string_view stored_skin_data(int row)
{
    // The sign is tested before the cast, since a negative row would become a huge unsigned index.
    if (row < 0 || row >= static_cast<int>(stored_skins.size()))
        return {};
    // A resource that is not found gives the same empty view as a bad row, so callers test only
    // for emptiness.
    return resources::find(stored_skins[static_cast<std::size_t>(row)].resource).value_or(std::string_view());
}

SkinLoader::SkinLoader(ui::SkinLibrary* painter)
    : m_painter(painter)
    , m_machine({dll_loader::HostModule {
          std::string(skin_host_module),
          {
              {"SkinHost_Colour", 0, 2, [this](const dll_loader::HostCall& call) { return set_colour(call.argument(0), call.argument(1)); }},
              {"SkinHost_Apply", 0, 0, [this](const dll_loader::HostCall&) { return apply(); }},
          },
      }})
    , m_loader(m_machine)
{
}

std::uint32_t SkinLoader::set_colour(std::uint32_t role, std::uint32_t rgb)
{
    if (role >= m_staged.size() || rgb > 0xFFFFFFu)
        return 0;
    m_staged[role] = rgb;
    return 1;
}

// Takes only a whole set of colours, and starts the next set afresh either way. Nothing is drawn
// here: a call that applies a set and then does not come back changes nothing.
std::uint32_t SkinLoader::apply()
{
    ui::SkinColours colours;
    bool whole = true;
    for (std::size_t role = 0; role < m_staged.size(); ++role) {
        whole = whole && m_staged[role].has_value();
        colours.rgb[role] = m_staged[role].value_or(0);
    }
    m_staged.fill(std::nullopt);
    if (!whole)
        return 0;
    m_applied = colours;
    return 1;
}

void SkinLoader::paint_applied(bool call_returned)
{
    const std::optional<ui::SkinColours> applied = std::exchange(m_applied, std::nullopt);
    m_staged.fill(std::nullopt);
    if (call_returned && applied && m_painter)
        m_painter->apply_skin(*applied);
}

std::unique_ptr<SkinLoader> create_skin_loader(ui::SkinLibrary* painter)
{
    return std::make_unique<SkinLoader>(painter);
}

void load_skin_library(SkinLoader& loader)
{
    const bool loaded = loader.loader().load_from_bytes(resources::find(skin_library_resource).value_or(std::string_view()));
    loader.paint_applied(loaded);
}

void release_skin_loader(std::unique_ptr<SkinLoader>& loader)
{
    loader.reset();
}

void on_start_window_created(ui::Window& start_window, const PageFetcher& fetch)
{
    // Calling an empty std::function throws, so a missing fetcher is treated as an empty page.
    const std::string page = fetch ? fetch(settings::version_page_url) : std::string();
    start_window.label(start_names::latest_version_label)
        .set_caption(http::extract_between_markers(page, version_start_marker, version_end_marker));
}

void on_skin_confirm_clicked(ui::Window& start_window, SkinLoader& loader)
{
    const std::string_view data = stored_skin_data(start_window.combo_box(start_names::skin_combo).selected());
    if (data.empty())
        return;
    attach_skin_from_memory(loader, data, {}, 0, 0, 0);
}

void attach_skin_from_memory(SkinLoader& loader, std::string_view skin_data, std::string_view password, int first,
                             int second, int third)
{
    dll_loader::MemoryDllLoader& dll = loader.loader();
    const std::uint32_t attach = dll.get_export(skin_attach_export);
    if (attach == 0)
        return;
    dll.call_function_address(attach, {dll.byte_set_address(skin_data), static_cast<std::uint32_t>(skin_data.size()), dll.text_address(password), static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(third)});
    loader.paint_applied(loader.machine().last_call_end() == dll_loader::CallEnd::Returned);
}

std::string fetch_page_over_http(std::string_view url)
{
    return http::http_request(url, 0, {}, nullptr, nullptr, {}, nullptr, false, {}, {}, {}, {}, {},
                              version_page_timeout_seconds);
}

}  // namespace mm::shell
