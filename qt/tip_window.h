#pragma once

// Hover tips drawn by the program instead of Qt's tool tips: the tip's small HTML in a window of
// its own, its colours readable on the tip's background and its lines wrapped at a readable width.
// A widget's tip is its toolTip() text; the presenter shows it when the pointer rests on the
// widget and hides it when the pointer leaves, a button or key is pressed, or time runs out.

#include <QObject>
#include <QPointer>
#include <QTimer>

class QApplication;
class QColor;
class QFont;
class QLabel;
class QPoint;
class QWidget;

namespace mm::qt_front {

class TipPresenter final : public QObject {
public:
    explicit TipPresenter(QObject* parent = nullptr);
    ~TipPresenter() override;
    TipPresenter(const TipPresenter&) = delete;
    TipPresenter& operator=(const TipPresenter&) = delete;

    // Shows the widget's tip near the global point; an empty tip hides the tip window.
    void show_tip(QWidget& widget, const QPoint& global_pos);
    void hide_tip();
    // The tip window while a tip is shown, else nullptr.
    QLabel* shown_tip() const;
    // Deletes the tip window; the next tip makes a new one.
    void release_window();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_window = nullptr;
    QPointer<QWidget> m_owner;
    QTimer m_expiry;
};

// The tip's rich text as shown: every <font color> made readable on `background`.
QString readable_tip_html(const QString& html, const QColor& background);
// The widest a tip's lines get, in pixels of `font`.
int tip_wrap_width(const QFont& font);

// Puts a presenter on the application (once) and returns it.
TipPresenter& install_tip_presenter(QApplication& app);
// The application's presenter, or nullptr.
TipPresenter* tip_presenter();

}  // namespace mm::qt_front
