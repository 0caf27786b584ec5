#include "support/JAudioManagerCases.h"

INSTANTIATE_TEST_SUITE_P(NullDevice, JAudioManagerOn, ::testing::Values(AudioDeviceFactory()));
