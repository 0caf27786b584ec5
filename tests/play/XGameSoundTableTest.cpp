/*
 * Holds the game's sound table against the text file of clip recipes, so a clip added to the table
 * without a line in that file fails here. The file is read into a map from path to recipe, and the
 * table's three lists are then looked up in it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/XGameSoundTable.h"

namespace {
// Path to recipe of every clip the stand-in sound table lists.
std::map<std::string, std::string> ReadSoundsTxt() {
    std::map<std::string, std::string> recipes;
    std::ifstream in(std::string(VORLU_SOURCE_DIR) + "/assets/sounds.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string path, recipe;
        // The words are read before the first character is looked at, so blank lines are skipped
        // without indexing an empty path.
        if (!(words >> path >> recipe) || path[0] == '#') continue;
        recipes[path] = recipe;
    }
    return recipes;
}
}  // namespace

// Every clip the Game scene registers has a stand-in, and the voices are spoken.
TEST(XGameSoundTable, EveryClipOfTheGameSceneHasAStandInAndTheVoicesAreSpoken) {
    const auto recipes = ReadSoundsTxt();
    // A file that cannot be opened also gives an empty map, and stops the test here instead of
    // failing once per clip.
    ASSERT_FALSE(recipes.empty());
    auto check = [&](const XGameSoundTable::Clip& clip) {
        const std::string path = clip.path;
        const auto it = recipes.find(path);
        // A failed ASSERT leaves only the lambda: the iterator is not used, and the remaining
        // clips are still checked.
        ASSERT_NE(it, recipes.end()) << path << " is missing from assets/sounds.txt";
        if (path.rfind("Sound/Voice", 0) == 0) {
            EXPECT_EQ(it->second, "voice") << path;
        }
        if (clip.bLoop) {
            EXPECT_TRUE(it->second == "hum" || it->second == "music") << path << " must loop without a seam";
        }
    };
    for (const auto& clip : XGameSoundTable::MUSIC) check(clip);
    for (const auto& clip : XGameSoundTable::INDEXED) check(clip);
    for (const auto& clip : XGameSoundTable::UNINDEXED) check(clip);
}
