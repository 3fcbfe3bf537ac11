/*
 * Shows labels and group boxes, which take caption changes from the model and send nothing back.
 * The two differ in appearance: a label extends the shared font and palette handling, while a
 * group box takes only the font and colours its title by style sheet.
 */
#include "qt/caption_adapters.h"

#include "qt/conversions.h"

#include <QGroupBox>
#include <QLabel>

namespace mm::qt_front {

QWidget* LabelAdapter::create(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Qt would otherwise guess the format, and a caption such as <b>x</b> would lose its tags and
    // turn bold.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_widget(label);
    return label;
}

void LabelAdapter::apply_appearance(QWidget& widget)
{
    ControlAdapter::apply_appearance(widget);
    widget.setAutoFillBackground(!control().appearance().transparent);
}

void LabelAdapter::apply(const PendingChanges& changes)
{
    if (changes.has(ui::ChangeKind::Caption))
        static_cast<QLabel*>(widget())->setText(to_qstring(control().caption()));
}

QWidget* GroupBoxAdapter::create(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    set_widget(group);
    return group;
}

void GroupBoxAdapter::apply_appearance(QWidget& widget)
{
    apply_font(widget);
    // name() yields the #rrggbb form, so red gives color: #ff0000. With no usable colour the style
    // sheet stays untouched.
    if (const std::optional<QColor> color = text_color())
        widget.setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(color->name()));
}

void GroupBoxAdapter::apply(const PendingChanges& changes)
{
    if (changes.has(ui::ChangeKind::Caption))
        static_cast<QGroupBox*>(widget())->setTitle(to_qstring(control().caption()));
}

}  // namespace mm::qt_front
