#include "AudioTestSupport.h"
#include "platform/sdl/OpenAlAudioDevice.h"
#include "support/JAudioManagerCases.h"

// The same cases on OpenAL's loopback device: clip ends and playing flags follow the frame clock.
INSTANTIATE_TEST_SUITE_P(LoopbackDevice, JAudioManagerOn,
                         ::testing::Values(AudioDevice{"OpenAlLoopback",
                                                       [] {
                                                           auto device = OpenAlAudioDevice::Create();
                                                           EXPECT_TRUE(device && device->isLoopback());
                                                           return std::unique_ptr<IAudioDevice>(std::move(device));
                                                       }}),
                         AudioDeviceName);
