#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>

#include "platform/settings.h"

namespace {

// Reads the settings named on the command line before any window system is touched, so that a bad
// file is reported in one line even where no display can be opened.
bool readSettings(int argc, char** argv, platform::Settings* settings) {
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) != "--settings") continue;
        if (i + 1 >= argc) {
            std::fprintf(stderr, "rummy: --settings needs a file\n");
            return false;
        }
        QString error;
        auto loaded = platform::loadSettings(QString::fromLocal8Bit(argv[i + 1]), &error);
        if (!loaded) {
            std::fprintf(stderr, "rummy: %s\n", qPrintable(error));
            return false;
        }
        *settings = *loaded;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--version") {
            std::printf("%s\n", RUMMY_VERSION);
            return 0;
        }
    }
    platform::Settings settings;
    if (!readSettings(argc, argv, &settings)) return 2;
    QGuiApplication app(argc, argv);
    return 0;
}
