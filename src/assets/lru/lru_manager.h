// Owns the record of the disk cache, which is read when the manager is first used.
#pragma once

#include "assets/lru/disk_lru_cache.h"
#include "foundation/singleton.h"

namespace lk {

class LRUManager : public Singleton<LRUManager> {
public:
    static constexpr std::int64_t kMaxBytes = 250 * 1024 * 1024;

    DiskLRUCache mDiskLRU{kMaxBytes};

    void Dispose() override {}
};

}  // namespace lk
