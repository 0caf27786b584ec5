/*
 * Supplies just the default constructor; a new wave starts without formations.
 */
#include "database/XWaveInfo.h"

XWaveInfo::XWaveInfo() = default;
