/*
 * Defines the one VolumeSettings object that the header declares extern.
 */
#include "shell/volume_settings.h"

VolumeSettings volumeSettings;
