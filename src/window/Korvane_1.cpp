// The process entry of the window tool.

#include "window/Korvane_1/KorvaneApp.h"
#include "window/resources/Resources.h"

// The one application object. The profile file's path (theProfileFile, framework) is formed
// during static initialisation too, and first used once the application runs.
KorvaneApp theApp;

int main(int argc, char **argv) {
  RegisterResources();
  return RunApplication(argc, argv);
}
