#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/IPrefStore.h"

// The in-memory preference store: the truth of the file-backed store and the store of unit tests.
// It counts writes so that callers can tell whether a commit is due.
class MemoryPrefStore : public IPrefStore {
public:
    using Value = std::variant<int32_t, std::string>;

    bool HasKey(const std::string& key) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;

    const std::map<std::string, Value>& Entries() const { return m_entries; }
    // Replaces everything (loading a file); does not count as a write.
    void Replace(std::map<std::string, Value> entries) { m_entries = std::move(entries); }

    uint64_t WriteCount() const { return m_writeCount; }

private:
    std::map<std::string, Value> m_entries;
    uint64_t m_writeCount = 0;
};
