#pragma once
#include <cstdint>
#include <string>

// The persistent key-value preference store: typed entries (32-bit int or UTF-8 text). Entries
// are never deleted and game code never flushes; the host commits what was written.
class IPrefStore {
public:
    virtual ~IPrefStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    // The default when the key is missing or holds the other type.
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Host only: called at the end of every frame and at shutdown to make written entries durable.
    virtual void HostCommit() {}
};
