#pragma once
// The keyboard shortcuts Scribwell's main frame starts with.

#include "scribwell/AcceleratorTable.h"

/// The frame's own table, before any hot key of the script window is copied into it.
CAcceleratorTable GetScribwellAccelerators();
