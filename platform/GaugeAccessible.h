#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class Gauge;

// What a screen reader learns of a gauge: a progress bar whose value is its percentage.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge);

    // Makes Qt use this interface for every gauge; later calls do nothing.
    static void installFactory();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    Gauge* gauge() const;
};
