/*
 * Asks the environment, then the scene graph backend, then the graphics API; a set
 * QT_QUICK_BACKEND hides QMLSCENE_DEVICE.
 */
#include "platform/display_renderer.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>

namespace platform {

bool drawnBySoftware() {
    const QString env = qEnvironmentVariable("QT_QUICK_BACKEND", qEnvironmentVariable("QMLSCENE_DEVICE"));
    return env == u"software" || env == u"softwarecontext" ||
           QQuickWindow::sceneGraphBackend() == u"software" ||
           QQuickWindow::graphicsApi() == QSGRendererInterface::Software;
}

}  // namespace platform
