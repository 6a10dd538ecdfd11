/*
 * Holds the values in memory as one JSON object, read from the file once at construction. Lookups
 * use that copy alone, and a change rewrites the whole file through save(). Two stores on one path
 * therefore do not see each other's changes, and the last to save wins.
 */
#include "platform/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

QString LocalStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/rummy/store.json");
}

LocalStore::LocalStore(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (doc.isObject())
        values_ = doc.object();
    else
        qWarning("store: %s is not a JSON object; starting empty", qPrintable(path_));
}

std::optional<QString> LocalStore::value(const QString& key) const {
    const QJsonValue v = values_.value(key);
    // An entry of another type reads as absent, yet it stays in the object and is written back by
    // save().
    if (!v.isString()) return std::nullopt;
    return v.toString();
}

bool LocalStore::setValue(const QString& key, const QString& value) {
    // A missing key reads as Undefined, which equals no string, so a first value goes on to
    // save().
    if (values_.value(key) == QJsonValue(value)) return true;
    values_.insert(key, value);
    return save();
}

bool LocalStore::remove(const QString& key) {
    if (!values_.contains(key)) return true;
    values_.remove(key);
    return save();
}

bool LocalStore::save() const {
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QJsonDocument(values_).toJson(QJsonDocument::Indented));
    // A failed write above makes commit() return false and leaves the old file in place.
    return file.commit();
}

}  // namespace platform
