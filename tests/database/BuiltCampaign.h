#pragma once
#include <memory>
#include <vector>

#include "database/XEpisodeInfo.h"

// The six episodes as the episode builders make them, built once per test program and apart
// from XDatabase's own list, so these tests never depend on how often anything else ran
// XDatabase::Initialize.
class BuiltCampaign {
public:
    static const std::vector<std::unique_ptr<XEpisodeInfo>>& Episodes();
    // 0-based indexes, as in the records.
    static const XEpisodeInfo& Episode(int episode);
    static const XStageInfo& Stage(int episode, int stage);
};
