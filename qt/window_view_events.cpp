// The view's own events: hovers over the controls' widgets, the close box, and files dragged onto
// the window or any of its widgets.

#include "qt/window_view.h"

#include "qt/conversions.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <string>

namespace mm::qt_front {

bool WindowView::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest)
        flush();
    return QWidget::event(event);
}

bool WindowView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (handle_drag(event))
            return true;
        break;
    case QEvent::Enter: {
        ui::Control* control = m_watched.value(watched, nullptr);
        if (control) {
            const ControlAdapter* adapter = adapter_of(*control);
            if (adapter && adapter->widget() == watched)
                user_action([control] { control->user_hover(); });
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void WindowView::closeEvent(QCloseEvent* event)
{
    if (!m_closed_by_model && m_close_request) {
        const std::function<void()> request = m_close_request;
        user_action(request);
    }
    event->accept();
}

void WindowView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!handle_drag(event))
        event->ignore();
}

void WindowView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!handle_drag(event))
        event->ignore();
}

void WindowView::dropEvent(QDropEvent* event)
{
    if (!handle_drag(event))
        event->ignore();
}

ui::DropTarget* WindowView::drop_target() const
{
    for (const auto& control : m_window.controls()) {
        if (control->kind() == ui::ControlKind::DropTarget) {
            auto* target = static_cast<ui::DropTarget*>(control.get());
            if (target->registered())
                return target;
        }
    }
    return nullptr;
}

bool WindowView::accepts_drop(const QMimeData* mime) const
{
    if (!m_observing || !mime || !mime->hasUrls() || !drop_target())
        return false;
    const QList<QUrl> urls = mime->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

bool WindowView::handle_drag(QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    if (!accepts_drop(drop->mimeData()))
        return false;
    drop->acceptProposedAction();
    if (event->type() != QEvent::Drop)
        return true;
    std::string text = dropped_files_text(drop->mimeData()->urls());
    // The handler may read files and show messages: run it once the drag has finished.
    QTimer::singleShot(0, this, [this, text = std::move(text)] {
        if (ui::DropTarget* target = drop_target())
            user_action([target, &text] { target->user_drop(text); });
    });
    return true;
}

}  // namespace mm::qt_front
