/*
 * Plugs Qt into the platform layer's hooks for opening targets and reading the screen resolution.
 */
#include "calendar/ui/desktop_services.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <cmath>

#include "platform/shell.h"

QUrl OpenTargetUrl(const std::string& Target) {
  const QString Text = QString::fromLocal8Bit(Target);
  // fromLocalFile keeps "#" and "?" as part of the file name, where QUrl's parser would start a
  // fragment or query.
  if (Text.startsWith(u'/')) return QUrl::fromLocalFile(Text);
  return QUrl(Text);
}

ScreenResolution PrimaryScreenResolution() {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  if (Screen == nullptr) return {};
  return {static_cast<int>(std::lround(Screen->logicalDotsPerInchX())),
          static_cast<int>(std::lround(Screen->logicalDotsPerInchY()))};
}

void InstallDesktopServices() {
  // Reports openUrl's result to the caller.
  SetShellOpener([](const std::string& Target) { return QDesktopServices::openUrl(OpenTargetUrl(Target)); });
  SetScreenResolutionSource(PrimaryScreenResolution);
}
