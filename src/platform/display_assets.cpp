/*
 * Turns an asset name into a visual item. The registered folders are tried in the order they were
 * added, the first that holds the file wins, and the component built from it is kept under the
 * name, so later calls skip the search and a folder added afterwards does not change a name
 * already found. Failures leave as std::runtime_error, with the engine's own messages where a
 * component exists.
 */
#include "platform/display_assets.h"

#include <QFileInfo>
#include <stdexcept>

namespace platform {
namespace {
// The file path that Qt's file classes understand for a folder URL or path plus a file name.
QString filePath(const QString& folder, const QString& file) {
    const QUrl url(folder);
    QString dir = url.scheme() == u"qrc" ? QStringLiteral(":") + url.path()
                  : url.isLocalFile()    ? url.toLocalFile()
                                         : folder;
    if (!dir.endsWith(u'/')) dir += u'/';
    return dir + file;
}

QUrl urlOf(const QString& path) {
    // Undoes the step above for the engine, which loads by URL: ":/ui/Card.qml" becomes
    // "qrc:/ui/Card.qml".
    return path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
}

std::runtime_error failure(const QString& what, const QQmlComponent& component) {
    QString message = "cannot make asset " + what;
    for (const QQmlError& e : component.errors())
        message += "\n  " + e.toString();
    return std::runtime_error(message.toStdString());
}
}  // namespace

void AssetLibrary::addFolder(const QString& folder) {
    if (!folders_.contains(folder)) folders_.append(folder);
}

QUrl AssetLibrary::locate(const QString& name) const {
    for (const QString& folder : folders_) {
        const QString path = filePath(folder, name + ".qml");
        if (QFileInfo::exists(path)) return urlOf(path);
    }
    return {};
}

QQuickItem* AssetLibrary::create(const QString& name, const QVariantMap& initial) {
    // A reference into the hash: the lookup adds a null entry for a new name, and the assignment
    // below fills it.
    QQmlComponent*& component = components_[name];
    if (!component) {
        const QUrl url = locate(name);
        if (url.isEmpty()) {
            // Takes back the null entry, after which `component` must not be touched. A later call
            // searches again.
            components_.remove(name);
            throw std::runtime_error("no asset named " + name.toStdString());
        }
        component = new QQmlComponent(&engine_, url, QQmlComponent::PreferSynchronous, &engine_);
    }
    return instantiate(*component, name, initial);
}

QQuickItem* AssetLibrary::instantiate(QQmlComponent& component, const QString& what,
                                      const QVariantMap& initial) {
    // A component that failed to compile stays in the hash, so each later call for its name throws
    // here again.
    if (component.isError()) throw failure(what, component);
    QObject* object = initial.isEmpty() ? component.create() : component.createWithInitialProperties(initial);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        throw failure(what + " (its root is not a visual item)", component);
    }
    // Keeps the engine's garbage collector off the parentless item; the caller must see to its
    // deletion.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

}  // namespace platform
