#pragma once

// Makes the tool's resources known to the platform: the application name ("Fontrel") and
// icon 128. Call once, before the application's windows are created.
void RegisterResources();
