#pragma once
// The players' avatars as the web service keeps them: the picture a player uploaded, or else one drawn
// for the name, so that every seat, a bot's too, has a picture to show. Nothing outlives the run.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace standin {

class Avatars {
  public:
    // The picture file of `player`, as Base64 text.
    QString base64Of(const QString& player);
    // Keeps an uploaded picture (Base64 of a JPEG); false for text that is not Base64 of a picture.
    bool store(const QString& player, const QString& base64);

  private:
    QHash<QString, QString> pictures_;
};

// A PNG of a head and shoulders on a disc whose colours follow from `name`.
QByteArray drawnAvatar(const QString& name);

}  // namespace standin
