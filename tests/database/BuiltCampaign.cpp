/*
 * Builds the six episodes on first use and hands out references into that one list. Both index
 * lookups go through Episodes(), so whichever function is called first triggers the build, and the
 * references stay valid until static objects are destroyed at exit.
 */
#include "BuiltCampaign.h"

#include "database/XDatabaseEp1.h"
#include "database/XDatabaseEp2.h"
#include "database/XDatabaseEp3.h"
#include "database/XDatabaseEp4.h"
#include "database/XDatabaseEp5.h"
#include "database/XDatabaseEp6.h"

const std::vector<std::unique_ptr<XEpisodeInfo>>& BuiltCampaign::Episodes() {
    static const std::vector<std::unique_ptr<XEpisodeInfo>> episodes = [] {
        std::vector<std::unique_ptr<XEpisodeInfo>> list;
        list.push_back(XDatabaseEp1::ContructEpisodeInfo());
        list.push_back(XDatabaseEp2::ContructEpisodeInfo());
        list.push_back(XDatabaseEp3::ContructEpisodeInfo());
        list.push_back(XDatabaseEp4::ContructEpisodeInfo());
        list.push_back(XDatabaseEp5::ContructEpisodeInfo());
        list.push_back(XDatabaseEp6::ContructEpisodeInfo());
        return list;
    }();
    return episodes;
}

// at() throws std::out_of_range, also for a negative index, which the cast turns into a huge one.
const XEpisodeInfo& BuiltCampaign::Episode(int episode) { return *Episodes().at(static_cast<size_t>(episode)); }

const XStageInfo& BuiltCampaign::Stage(int episode, int stage) {
    return *Episode(episode).m_stageList.at(static_cast<size_t>(stage));
}
