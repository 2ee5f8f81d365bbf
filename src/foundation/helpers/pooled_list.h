// A growable list whose arrays are recycled through pools that all lists of one element type share. Main thread only.
#pragma once

#include <algorithm>
#include <bit>
#include <deque>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/time/time.h"

namespace lk::QVFramework {

// A small growable array list; the pools of PooledList are kept in one.
template <class T>
class BufferPoolNodeList {
public:
    // Its length is the capacity.
    std::vector<T> buffer;
    int size = 0;

    void Add(T item) { Insert(size, std::move(item)); }
    // An index outside the list appends.
    void Insert(int index, T item) {
        if (size == static_cast<int>(buffer.size())) EnsureCapacity();
        if (index < 0 || index >= size) index = size;
        std::move_backward(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + 1);
        buffer[index] = std::move(item);
        ++size;
    }
    int Count() const { return size; }
    // Twice as long, or 4 to begin with.
    void EnsureCapacity() {
        std::vector<T> longer(buffer.empty() ? 4 : 2 * buffer.size());
        std::move(buffer.begin(), buffer.begin() + size, longer.begin());
        buffer = std::move(longer);
    }
};

template <class T>
class PooledList {
public:
    using Array = std::shared_ptr<std::vector<T>>;
    // Frames for which a pool of a length that is no power of two may go unused before it is emptied.
    static constexpr int collectCondition = 12000;

    PooledList() = default;
    PooledList(const PooledList&) = delete;
    PooledList& operator=(const PooledList&) = delete;

    int size() const { return mSize; }
    int Capacity() const { return buffer ? static_cast<int>(buffer->size()) : 0; }
    T* begin() const { return buffer ? buffer->data() : nullptr; }
    T* end() const { return begin() + mSize; }
    T& operator[](int index) const { return begin()[index]; }

    void Reserve(int capacity) {
        if (!buffer || Capacity() < capacity) Grow(capacity);
    }
    void Clear() { mSize = 0; }
    void Release() {
        mSize = 0;
        RecycleBuffer(std::move(buffer));
    }
    void Trim() {
        if (mSize == 0) return Release();
        if (mSize < Capacity()) MoveInto(GetCachedBufferPoolNode(mSize, mSize, true), mSize);
    }
    // The list's own array, trimmed, which it shares with the caller from now on; null when empty.
    Array ToArray() {
        Trim();
        return buffer;
    }

    void Add(T item) { Insert(mSize, std::move(item)); }
    // An index outside the list appends.
    void Insert(int index, T item) { InsertRange(index >= 0 && index < mSize ? index : mSize, 0, {&item, 1}, 1); }
    void AddRange(std::span<const T> collection, int rangeCount) { InsertRange(mSize, 0, collection, rangeCount); }
    void InsertRange(int index, std::span<const T> collection, int rangeCount) {
        InsertRange(index, 0, collection, rangeCount);
    }
    // `collection` must not lie in this list. Throws std::out_of_range, and then changes nothing.
    void InsertRange(int index, int collectionStartIndex, std::span<const T> collection, int rangeCount) {
        const int length = static_cast<int>(collection.size()), count = std::clamp(rangeCount, 0, length);
        if (index < 0 || index > mSize || collectionStartIndex < 0 || collectionStartIndex > length - count) {
            throw std::out_of_range("PooledList::InsertRange");
        }
        if (count == 0) return;
        if (Capacity() < mSize + count) Grow(mSize + count);
        std::copy_n(collection.begin() + collectionStartIndex, count, end());
        mSize += count;
        std::rotate(begin() + index, end() - count, end());
    }

    int IndexOf(const T& item) const {
        const T* found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= mSize) return;
        std::rotate(begin() + index, begin() + index + 1, end());
        Pop();
    }
    T Pop() { return mSize == 0 ? T{} : std::exchange((*this)[--mSize], T{}); }

    // Stable. `comparer(a, b)` is positive when a belongs after b.
    template <class Comparer>
    void Sort(Comparer comparer) {
        const auto isBefore = [&](const T& a, const T& b) { return comparer(b, a) > 0; };
        for (T& next : *this) std::rotate(std::upper_bound(begin(), &next, next, isBefore), &next, &next + 1);
    }

private:
    static constexpr int kLeastCapacity = 32;

    struct BufferPoolNode {
        int bufferLength = 0;
        std::int64_t lastUsedFrame = 0;
        std::deque<Array> bufferPool;
    };

    void Grow(int min) {
        const int doubled = std::max(2 * Capacity(), kLeastCapacity);
        const int desired = doubled >= min ? doubled : min / kLeastCapacity * 2 * kLeastCapacity;
        MoveInto(GetCachedBufferPoolNode(std::max({Capacity() + 1, kLeastCapacity, min}), desired, false), desired);
    }

    void MoveInto(BufferPoolNode& node, int lengthIfNew) {
        if (node.bufferPool.empty()) node.bufferPool.push_back(std::make_shared<std::vector<T>>(lengthIfNew));
        Array next = std::move(node.bufferPool.front());
        node.bufferPool.pop_front();
        std::copy(begin(), end(), next->begin());
        RecycleBuffer(std::exchange(buffer, std::move(next)));
    }

    static void RecycleBuffer(Array array);
    static BufferPoolNode& GetCachedBufferPoolNode(int minLength, int desiredLength, bool strictLength);
    static void CleanOldBuffer();

    // The position of the first pool of at least that length.
    static int Find(int length) {
        const auto pools = std::span(sPools.buffer).first(sPools.size);
        return static_cast<int>(std::ranges::lower_bound(pools, length, {}, &BufferPoolNode::bufferLength) -
                                pools.begin());
    }
    static bool Holds(int at, int length) { return at < sPools.size && sPools.buffer[at].bufferLength == length; }

    // In ascending order of length, one for each length; a pool stays once made.
    static inline BufferPoolNodeList<BufferPoolNode> sPools;
    static inline int collectIndex = 0;

    int mSize = 0;

public:
    // Its length is the capacity; null before the first element and after Release.
    Array buffer;
};

// An array that somebody else still holds is theirs.
template <class T>
void PooledList<T>::RecycleBuffer(Array array) {
    if (array.use_count() != 1) return;
    const int length = static_cast<int>(array->size());
    GetCachedBufferPoolNode(length, length, true).bufferPool.push_back(std::move(array));
}

template <class T>
auto PooledList<T>::GetCachedBufferPoolNode(int minLength, int desiredLength, bool strictLength) -> BufferPoolNode& {
    CleanOldBuffer();
    int at = Find(minLength);
    if (!strictLength) {
        while (at < sPools.size && sPools.buffer[at].bufferPool.empty()) ++at;
    }
    if (at < sPools.size && (!strictLength || Holds(at, minLength))) {
        sPools.buffer[at].lastUsedFrame = Time::Frame();
        return sPools.buffer[at];
    }
    at = Find(desiredLength);
    if (!Holds(at, desiredLength)) sPools.Insert(at, {.bufferLength = desiredLength});
    sPools.buffer[at].lastUsedFrame = Time::Frame();
    return sPools.buffer[at];
}

// Looks at one pool a frame, each in turn.
template <class T>
void PooledList<T>::CleanOldBuffer() {
    static std::int64_t lastCleanFrame = 0;
    if (sPools.size == 0 || std::exchange(lastCleanFrame, Time::Frame()) == Time::Frame()) return;
    if (collectIndex >= sPools.size) collectIndex = 0;
    BufferPoolNode& node = sPools.buffer[collectIndex++];
    if (std::has_single_bit(static_cast<unsigned>(node.bufferLength)) ||
        Time::Frame() - node.lastUsedFrame < collectCondition)
        return;
    node.lastUsedFrame = Time::Frame();
    node.bufferPool.clear();
}

}  // namespace lk::QVFramework
