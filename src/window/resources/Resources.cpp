#include "window/resources/Resources.h"

#include "platform/Application.h"
#include "platform/Gdi.h"
#include "window/resources/ResourceIds.h"

#include "window/resources/MainIcon16.xpm"
#include "window/resources/MainIcon32.xpm"

void RegisterResources() {
  Application::SetDefaultApplicationName("Fontrel");
  // Resources live as long as the process, like those of an executable's image: the icon is
  // never destroyed, so nothing can outlive it at exit.
  static const Icon &mainIcon = *new Icon(kMainIconId, {kMainIcon32, kMainIcon16});
  Icon::Register(&mainIcon);
}
