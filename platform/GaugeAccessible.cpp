/*
 * Presents a Gauge to Qt's accessibility layer as a progress bar: the factory creates the
 * interface, and its values are read from the live widget on request.
 */
#include "platform/GaugeAccessible.h"

#include "platform/Gauge.h"

namespace {

// Qt may ask with the name of a base class too; null lets it look further.
QAccessibleInterface* create(const QString& className, QObject* object) {
    auto* gauge = qobject_cast<Gauge*>(object);
    return className == QLatin1String("Gauge") && gauge ? new GaugeAccessible(gauge) : nullptr;
}

} // namespace

GaugeAccessible::GaugeAccessible(Gauge* gauge)
    : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

void GaugeAccessible::installFactory() {
    // A static local is initialised once, so repeated calls from gauge constructors register a
    // single factory.
    static const bool installed = [] {
        QAccessible::installFactory(&create);
        return true;
    }();
    Q_UNUSED(installed)
}

void* GaugeAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Qt reaches the value methods through this cast, so without it the range and value would stay
    // hidden.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString GaugeAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return gauge()->text();
    return QAccessibleWidget::text(t);
}

QVariant GaugeAccessible::currentValue() const {
    return gauge()->progress();
}

// The score is the program's to set, not the pupil's.
void GaugeAccessible::setCurrentValue(const QVariant&) {}

QVariant GaugeAccessible::maximumValue() const {
    return Gauge::MaxValue;
}

QVariant GaugeAccessible::minimumValue() const {
    return Gauge::MinValue;
}

QVariant GaugeAccessible::minimumStepSize() const {
    return 1;
}

Gauge* GaugeAccessible::gauge() const {
    // The cast holds because the constructor accepts only a Gauge.
    return static_cast<Gauge*>(widget());
}
