#pragma once
// Everything the game needs of sound, in one include.

#include "platform/media/audio_clip.h"
#include "platform/media/audio_device.h"
#include "platform/media/audio_library.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
