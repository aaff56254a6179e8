#pragma once

#include <QGenericPlugin>

// Loaded into any Qt program through QT_QPA_GENERIC_PLUGINS=revadizfirstframe, so that our
// program and the bare Qt window are timed by the same code and neither carries bench code.
class FirstFramePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstframe.json")

public:
    QObject* create(const QString& name, const QString& parameters) override;
};
