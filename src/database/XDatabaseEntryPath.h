#pragma once
#include <memory>
#include <vector>

#include "database/ENTRYTYPE.h"
#include "database/FLAG.h"
#include "database/XEntryPathGroup.h"

// The entry paths of the fly-away formations, filed by type, group id and sub index; built once
// at start-up and read when the enemies of a stage are made. Static only.
class XDatabaseEntryPath {
public:
    XDatabaseEntryPath() = delete;

    // Appends; it must run exactly once per run.
    static void Initialize();

    // Files one path, creating its group when the type has none with that id yet.
    static void AddEntryPath(ENTRYTYPE type, int groupId, XEntryPathInfo::Path entryPathLeft);
    // Position of the group in its type's list; -1 when there is none.
    static int GetPathGroupIndex(ENTRYTYPE type, int groupId);
    // The path with the flags applied (the stored list itself without flags). A triple that does
    // not exist is logged and gives an empty path.
    static XEntryPathInfo::PathRef GetEntryPath(ENTRYTYPE type, int groupId, int subIndex, FLAG flags);

    // Index v holds the groups of the type with value v.
    static inline std::vector<std::vector<std::unique_ptr<XEntryPathGroup>>> m_pathGroupList;

private:
    static void ConstructEntryPathList();
    // The type's group list, or nullptr for a value without one.
    static std::vector<std::unique_ptr<XEntryPathGroup>>* GroupList(ENTRYTYPE type);
};
