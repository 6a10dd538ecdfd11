#pragma once
// A small persistent store of text values by key (a remembered user name, how the client last closed).
// It lives in one JSON file, by default under the user's XDG data directory, and every change is
// written at once and atomically, so a crash leaves either the old file or the new one.
// Never put a password here: that belongs to the credential store alone.

#include <QJsonObject>
#include <QString>
#include <optional>

namespace platform {

class LocalStore {
  public:
    // Uses the file `path` (made, with its folder, on the first change). A missing or unreadable file
    // is an empty store.
    explicit LocalStore(QString path = defaultPath());

    // $XDG_DATA_HOME/rummy/store.json, or its usual fallback.
    static QString defaultPath();
    const QString& path() const { return path_; }

    std::optional<QString> value(const QString& key) const;
    QString value(const QString& key, const QString& fallback) const { return value(key).value_or(fallback); }
    // Each returns false if the file could not be written; the value is then kept for this run only.
    bool setValue(const QString& key, const QString& value);
    bool remove(const QString& key);

  private:
    bool save() const;
    QString path_;
    QJsonObject values_;
};

}  // namespace platform
