#include "shell/accessible_value.h"

#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

class ValueInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ValueInterface(QWidget *widget, AccessibleValue &value) : QAccessibleWidget(widget, value.role()), value_(value) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return value_.text();
        // Some bridges carry only a value's number: the words go in the
        // description too, unless the control has one of its own.
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Description && own.isEmpty())
            return value_.text();
        return own;
    }
    QVariant currentValue() const override { return value_.number(); }
    // The lever moves as a player would move it; the other values only show.
    void setCurrentValue(const QVariant &v) override
    {
        if (auto *slider = qobject_cast<QAbstractSlider *>(widget()); slider && slider->isEnabled())
            slider->setValue(v.toInt());
    }
    QVariant maximumValue() const override { return value_.maximum(); }
    QVariant minimumValue() const override { return value_.minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    AccessibleValue &value_;
};

QAccessibleInterface *valueFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    AccessibleValue *value = widget ? AccessibleValue::of(widget) : nullptr;
    return value ? new ValueInterface(widget, *value) : nullptr;
}

}  // namespace

AccessibleValue::AccessibleValue(QWidget *control, QAccessible::Role role, double minimum, double maximum)
    : QObject(control), control_(control), role_(role), minimum_(minimum), maximum_(maximum)
{
    setObjectName("accessibleValue");
    install();
    // An interface made before this value (a slider makes one as it is set
    // up) goes, so that the next one asked for carries the value.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(control);
    if (made && !dynamic_cast<ValueInterface *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    quiet_.setSingleShot(true);
    quiet_.setInterval(kToldAtMostEveryMs);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        if (std::exchange(pending_, false))
            announce();
    });
}

AccessibleValue *AccessibleValue::of(QObject *control)
{
    return control->findChild<AccessibleValue *>("accessibleValue", Qt::FindDirectChildrenOnly);
}

void AccessibleValue::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(valueFactory);
        return true;
    }();
    (void)installed;
}

void AccessibleValue::set(const QString &text, double number)
{
    if (text == text_ && number == number_)
        return;
    text_ = text;
    number_ = number;
    if (quiet_.isActive())
        pending_ = true;
    else
        announce();
}

void AccessibleValue::announce()
{
    // A slider tells of its own new value, and a screen reader has no words
    // for a picture's value (it names the picture again): their values go
    // without an event of ours.
    if (!qobject_cast<QAbstractSlider *>(control_) && role_ != QAccessible::Graphic) {
        QAccessibleValueChangeEvent event(control_, number_);
        QAccessible::updateAccessibility(&event);
    }
    if (control_->accessibleDescription().isEmpty()) {
        QAccessibleEvent described(control_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    ++announced_;
    quiet_.start();
}
