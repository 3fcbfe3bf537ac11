#include "shell/program.h"

#include "common/settings.h"
#include "shell/editor_window.h"
#include "shell/skins.h"

#include <utility>

namespace mm::shell {

Program::Program(ui::WindowManager& windows, ui::DesktopServices& desktop, PageFetcher fetch_page,
                 ui::SkinLibrary* skin_library)
    : m_windows(windows)
    , m_desktop(desktop)
    , m_fetch_page(std::move(fetch_page))
    , m_skin_library(skin_library)
{
}

Program::~Program()
{
    clean_up();
}

void Program::start()
{
    m_skin_loader = create_skin_loader(m_skin_library);
    m_clean_up_registered = true;
    load_skin_library(*m_skin_loader);

    ui::Window& start = m_windows.create(start_names::window_layout);
    m_start_window = &start;
    start.on(start_names::source_button, ui::Event::Clicked, [this] { on_source_button_clicked(); });
    start.on(start_names::load_button, ui::Event::Clicked, [this] { on_load_clicked(); });
    start.on(start_names::skin_button, ui::Event::Clicked, [this, &start] {
        if (m_skin_loader)
            on_skin_confirm_clicked(start, *m_skin_loader);
    });
    start.on_created([this, &start] { on_start_window_created(start, m_fetch_page); });
    m_windows.open(start);
}

void Program::on_source_button_clicked()
{
    m_desktop.open_url(settings::documentation_url);
}

void Program::on_load_clicked()
{
    // The editor opens first because the program ends when its last window closes.
    open_editor_window();
    if (m_start_window)
        m_windows.close(*m_start_window);
}

void Program::open_editor_window()
{
    if (m_editor_window && m_windows.is_open(*m_editor_window))
        return;
    ui::Window& editor = m_windows.create(editor_names::window_layout);
    m_editor_window = &editor;
    install_editor_window(editor::EditorContext {editor, m_desktop});
    m_windows.open(editor);
}

void Program::clean_up()
{
    if (!m_clean_up_registered)
        return;
    m_clean_up_registered = false;
    release_skin_loader(m_skin_loader);
}

}  // namespace mm::shell
