#pragma once
// Finds asset files by name in the registered folders and makes items from them. Each file is compiled
// once; later instances reuse the compiled component.

#include <QHash>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace platform {

class AssetLibrary {
  public:
    explicit AssetLibrary(QQmlEngine& engine) : engine_(engine) {}
    void addFolder(const QString& folder);
    // A new, parentless item drawn by Name.qml, its root's properties set to `initial` before its
    // parts are made; throws std::runtime_error if it is missing or broken.
    QQuickItem* create(const QString& name, const QVariantMap& initial = {});

  private:
    QUrl locate(const QString& name) const;
    QQuickItem* instantiate(QQmlComponent& component, const QString& what, const QVariantMap& initial = {});

    QQmlEngine& engine_;
    QStringList folders_;
    QHash<QString, QQmlComponent*> components_;  // owned by the engine
};

}  // namespace platform
