// The process entry of the window tool.

#include "Korvane_1/KorvaneApp.h"
#include "resources/Resources.h"

// The one application object. The profile file's path (theProfileFile, framework) is formed
// during static initialisation too, and first used once the application runs.
KorvaneApp theApp;

int main(int, char **argv) {
  RegisterResources();
  // The tool takes nothing from its command line: only the program name goes on.
  return RunApplication(1, argv);
}
