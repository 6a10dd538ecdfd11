#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "platform/settings.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--version") {
            std::printf("%s\n", RUMMY_VERSION);
            return 0;
        }
    }
    QGuiApplication app(argc, argv);
    platform::Settings settings;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--settings"));
    if (at >= 0) {
        if (at + 1 >= args.size()) {
            std::fprintf(stderr, "rummy: --settings needs a file\n");
            return 2;
        }
        QString error;
        auto loaded = platform::loadSettings(args.at(at + 1), &error);
        if (!loaded) {
            std::fprintf(stderr, "rummy: %s\n", qPrintable(error));
            return 2;
        }
        settings = *loaded;
    }
    return 0;
}
