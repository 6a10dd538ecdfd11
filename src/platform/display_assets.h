#pragma once
// Finds asset files by name in the registered folders and makes items from them. Each file is compiled
// once; later instances reuse the compiled component.

#include <QHash>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>

namespace platform {

class AssetLibrary {
  public:
    explicit AssetLibrary(QQmlEngine& engine) : engine_(engine) {}
    void addFolder(const QString& folder);
    // A new, parentless item drawn by Name.qml; throws std::runtime_error if it is missing or broken.
    QQuickItem* create(const QString& name);
    // A new item from a component of the display's own (by URL); throws as above.
    QQuickItem* createFrom(const QUrl& url);

  private:
    QUrl locate(const QString& name) const;
    QQuickItem* instantiate(QQmlComponent& component, const QString& what);

    QQmlEngine& engine_;
    QStringList folders_;
    QHash<QString, QQmlComponent*> components_;  // owned by the engine
};

}  // namespace platform
