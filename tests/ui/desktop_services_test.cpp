// What the window hands the platform layer: the opener, which asks Qt to
// open files and web addresses, and the screen's pixels per inch.

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <cmath>

#include "calendar/ui/desktop_services.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "tests/ui/qt_printers.h"

namespace {

TEST(OpenTargetUrlTest, PathsBecomeFileUrlsAndAddressesStayAddresses) {
  const std::pair<std::string, QString> Cases[] = {
      {"/home/ann/.local/share/Dayloom/calendar.html", "file:///home/ann/.local/share/Dayloom/calendar.html"},
      {"/tmp/a folder/calendar.pdf", "file:///tmp/a%20folder/calendar.pdf"},
      {"https://www.norvane.example/", "https://www.norvane.example/"},
  };
  for (const auto& [Target, Url] : Cases) {
    // The fully encoded form is compared, because other forms may show the space as it is and not
    // as %20.
    EXPECT_EQ(OpenTargetUrl(Target).toString(QUrl::FullyEncoded), Url) << Target;
  }
}

// Takes the URLs Qt's desktop services would hand to the desktop.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Urls;

 public slots:
  void Open(const QUrl& Url) { Urls << Url; }
};

TEST(InstallDesktopServicesTest, ShellOpenGoesThroughQtAndTheScreenGivesItsResolution) {
  UrlRecorder Recorder;
  // Qt looks the method up by its name, so Open has to stay a slot that takes a QUrl. Both
  // handlers must be in place before the first ShellOpen, or the desktop's own programs would be
  // started.
  QDesktopServices::setUrlHandler("file", &Recorder, "Open");
  QDesktopServices::setUrlHandler("https", &Recorder, "Open");
  InstallDesktopServices();

  ShellOpen("/tmp/calendar.html");
  ShellOpen("https://www.norvane.example/");
  EXPECT_EQ(Recorder.Urls, (QList<QUrl>{QUrl("file:///tmp/calendar.html"), QUrl("https://www.norvane.example/")}));

  const QScreen* Screen = QGuiApplication::primaryScreen();
  ASSERT_NE(Screen, nullptr);
  const ScreenResolution Resolution = GetScreenResolution();
  // Qt gives the resolution as a floating-point number, so it is rounded to the nearest whole
  // number for the comparison.
  EXPECT_EQ(Resolution.X, std::lround(Screen->logicalDotsPerInchX()));
  EXPECT_EQ(Resolution.Y, std::lround(Screen->logicalDotsPerInchY()));

  // Handlers, opener and resolution source belong to the whole process. They are cleared so that
  // later tests neither reach the local Recorder nor inherit this set-up.
  QDesktopServices::unsetUrlHandler("file");
  QDesktopServices::unsetUrlHandler("https");
  SetShellOpener({});
  SetScreenResolutionSource({});
}

}  // namespace

#include "desktop_services_test.moc"
