/*
 * Defines the one settings object, starting at the struct's initial values.
 */
#include "shell/display_settings.h"

DisplaySettings displaySettings;
