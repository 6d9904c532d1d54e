#pragma once
// One move-only owner for every kind of Windows handle: the kind's release function runs exactly once.

#include <utility>

namespace velmora::platform {

template <class Handle, auto release> class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle)
        : handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept
        : handle_(std::exchange(other.handle_, Handle{})) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        UniqueHandle(std::move(other)).swap(*this);
        return *this;
    }
    ~UniqueHandle() {
        if (handle_)
            release(handle_);
    }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }
    // For the API calls that hand out a new handle; whatever was held before is released first.
    Handle* put() {
        *this = UniqueHandle();
        return &handle_;
    }

private:
    void swap(UniqueHandle& other) noexcept { std::swap(handle_, other.handle_); }

    Handle handle_{};
};

} // namespace velmora::platform
