/*
 * Keeps preferences in one map of typed values. Reads never insert a key; a set replaces value and
 * type together.
 */
#include "platform/MemoryPrefStore.h"

bool MemoryPrefStore::HasKey(const std::string& key) const {
    return m_entries.find(key) != m_entries.end();
}

int32_t MemoryPrefStore::GetInt(const std::string& key, int32_t defaultValue) const {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return defaultValue;
    // Null when the entry holds the other type: a stored text "5" read as an int gives the
    // default, not 5.
    if (const auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return defaultValue;
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return defaultValue;
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void MemoryPrefStore::SetInt(const std::string& key, int32_t value) {
    m_entries[key] = value;
    // Counts even when the value is unchanged.
    ++m_writeCount;
}

void MemoryPrefStore::SetString(const std::string& key, const std::string& value) {
    m_entries[key] = value;
    ++m_writeCount;
}
