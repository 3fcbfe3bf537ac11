/*
 * Shows widgets' tool tip texts in one reusable label window, driven by an event filter on the
 * application. A ToolTip event leads to show_tip(), which recolours the HTML, sizes and places the
 * window, remembers the owning widget and starts the expiry timer. Leaving or hiding the owner,
 * input, deactivation of a window or the timer leads to hide_tip(). The presenter is a named child
 * of the application, found again by that name, and its window has to be released before the
 * windowing system goes.
 */
#include "qt/tip_window.h"

#include "qt/readable_colours.h"
#include "ui/controls.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>

namespace mm::qt_front {

namespace {

const QString presenter_name = QStringLiteral("mm_tip_presenter");
// Space between the text and the tip's border.
constexpr int tip_margin = 4;
// Where the tip stands from the pointer, as Qt's own tips do.
const QPoint tip_offset(2, 16);

// As long as a reader needs: ten seconds, and more for long tips.
int display_milliseconds(const QString& html)
{
    // The length counts the markup too. Up to 100 characters give 10 seconds; 350 give 10000 + 40
    // * 250 = 20000 ms.
    return 10000 + 40 * std::max<qsizetype>(0, html.size() - 100);
}

QPalette tip_palette()
{
    const QPalette app = QApplication::palette();
    QPalette palette = app;
    palette.setColor(QPalette::Window, app.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, readable_on(app.color(QPalette::ToolTipText), app.color(QPalette::ToolTipBase)));
    return palette;
}

}  // namespace

// Rewrites only the colour values inside font tags. Group 1 runs from the tag's start to the
// equals sign, group 2 is the optional quote that \2 requires again at the end, and group 3 is the
// value; everything outside group 3 is copied unchanged.
QString readable_tip_html(const QString& html, const QColor& background)
{
    static const QRegularExpression colour_attribute(
        QStringLiteral(R"((<font\b[^>]*?\bcolor\s*=\s*)(["']?)(#[0-9A-Fa-f]{3,8}|[A-Za-z]+)\2)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = colour_attribute.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QColor colour = QColor::fromString(match.captured(3));
        out += html.mid(done, match.capturedStart(3) - done);
        // A value Qt cannot read as a colour, such as an unknown name, stays as written.
        out += colour.isValid() ? readable_on(colour, background).name() : match.captured(3);
        done = match.capturedEnd(3);
    }
    out += html.mid(done);
    return out;
}

int tip_wrap_width(const QFont& font)
{
    // U+4E2D is a full-width Chinese character, so the limit is a number of such characters;
    // narrower Latin letters fit more to a line.
    return QFontMetrics(font).horizontalAdvance(QChar(0x4E2D)) * ui::tip_line_characters;
}

TipPresenter::TipPresenter(QObject* parent)
    : QObject(parent)
{
    setObjectName(presenter_name);
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &TipPresenter::hide_tip);
}

TipPresenter::~TipPresenter()
{
    release_window();
}

// Hiding comes first, since it stops the timer and forgets the owner while the window still
// exists. The pointer is then cleared, so a second call, as from the destructor after the
// application's clean-up, does nothing harmful.
void TipPresenter::release_window()
{
    hide_tip();
    delete m_window;
    m_window = nullptr;
}

void TipPresenter::show_tip(QWidget& widget, const QPoint& global_pos)
{
    const QString tip = widget.toolTip();
    if (tip.isEmpty()) {
        hide_tip();
        return;
    }
    if (!m_window) {
        // The label has no parent because it is a top-level window, so the presenter must delete
        // it itself.
        m_window = new QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
        m_window->setObjectName(QStringLiteral("mm_tip"));
        m_window->setTextFormat(Qt::RichText);
        m_window->setWordWrap(true);
        m_window->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_window->setMargin(tip_margin);
        m_window->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_window->setAutoFillBackground(true);
    }
    // Palette and font are taken anew for every tip, so a changed skin or font shows at the next
    // one. The palette comes before the HTML, whose colours are matched to its background.
    const QPalette palette = tip_palette();
    m_window->setPalette(palette);
    m_window->setFont(QApplication::font());
    const QString html = readable_tip_html(tip, palette.color(QPalette::Window));
    m_window->setText(html);

    // The natural width of the text, at most the wrap width; the label wraps within it.
    QTextDocument document;
    document.setDefaultFont(m_window->font());
    document.setDocumentMargin(0);
    document.setHtml(html);
    // The cast drops the fraction, so one pixel is added to keep the last word from wrapping:
    // 120.4 becomes 121.
    const int text_width = std::min(static_cast<int>(document.idealWidth()) + 1, tip_wrap_width(m_window->font()));
    const int frame = 2 * (m_window->frameWidth() + tip_margin);
    const int width = text_width + frame;
    m_window->resize(width, m_window->heightForWidth(width));

    QPoint pos = global_pos + tip_offset;
    // The screen under the pointer counts, or the widget's own when the point lies on none.
    // Without any screen the position stays unclamped.
    if (const QScreen* screen = QGuiApplication::screenAt(global_pos) ? QGuiApplication::screenAt(global_pos) : widget.screen()) {
        const QRect area = screen->availableGeometry();
        if (pos.x() + m_window->width() > area.right())
            pos.setX(std::max(area.left(), area.right() - m_window->width()));
        // A tip that would pass the bottom goes above the pointer instead of sliding up under it.
        // With the bottom at 1039, the pointer at 1000 and a height of 60, 1000 + 16 + 60 is too
        // far, so the tip starts at 1000 - 60 - 4 = 936.
        if (pos.y() + m_window->height() > area.bottom())
            pos.setY(std::max(area.top(), global_pos.y() - m_window->height() - 4));
    }
    m_window->move(pos);
    m_owner = &widget;
    m_window->show();
    m_expiry.start(display_milliseconds(tip));
}

void TipPresenter::hide_tip()
{
    m_expiry.stop();
    m_owner = nullptr;
    if (m_window)
        m_window->hide();
}

QLabel* TipPresenter::shown_tip() const
{
    return m_window && m_window->isVisible() ? m_window : nullptr;
}

bool TipPresenter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A widget without a tip lets the event go on to its parent.
        if (widget && !widget->toolTip().isEmpty()) {
            show_tip(*widget, static_cast<QHelpEvent*>(event)->globalPos());
            // Consuming the event keeps Qt from showing its own tool tip as well.
            return true;
        }
        break;
    }
    case QEvent::Leave:
    case QEvent::Hide:
        // The filter sees the events of every object in the application, so only the owner's Leave
        // or Hide counts. The owner is a QPointer and turns null if the widget is destroyed.
        if (m_owner && watched == m_owner)
            hide_tip();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::WindowDeactivate:
        // The event is not consumed: the click, key or wheel turn still reaches its target.
        if (shown_tip())
            hide_tip();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Runs first thing when the application object goes, while its windows still work: a tip window
// deleted later would outlive the windowing system.
void release_tip_window()
{
    if (TipPresenter* presenter = tip_presenter())
        presenter->release_window();
}

}  // namespace

TipPresenter& install_tip_presenter(QApplication& app)
{
    if (TipPresenter* presenter = tip_presenter())
        return *presenter;
    auto* presenter = new TipPresenter(&app);
    app.installEventFilter(presenter);
    qAddPostRoutine(release_tip_window);
    return *presenter;
}

TipPresenter* tip_presenter()
{
    if (!qApp)
        return nullptr;
    // TipPresenter has no Q_OBJECT and so no type of its own for findChild to match. The object
    // name alone identifies it, and the cast relies on no other direct child of the application
    // using that name.
    return static_cast<TipPresenter*>(qApp->findChild<QObject*>(presenter_name, Qt::FindDirectChildrenOnly));
}

}  // namespace mm::qt_front
