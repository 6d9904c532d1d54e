#pragma once
// One move-only owner for every kind of operating-system handle. A kind is described by its traits:
// the handle type, the value that means "none", and how to release one. Copying an owner does not compile;
// the release runs exactly once.

#include <utility>

namespace velmora::platform {

template <class Traits> class UniqueResource {
public:
    using Handle = typename Traits::Handle;

    UniqueResource() = default;
    explicit UniqueResource(Handle handle)
        : handle_(handle) {}
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    UniqueResource(UniqueResource&& other) noexcept
        : handle_(std::exchange(other.handle_, Traits::none())) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        UniqueResource(std::move(other)).swap(*this);
        return *this;
    }
    ~UniqueResource() {
        if (Traits::valid(handle_))
            Traits::release(handle_);
    }

    Handle get() const { return handle_; }
    explicit operator bool() const { return Traits::valid(handle_); }
    // For the calls that hand out a new handle; whatever was held before is released first.
    Handle* put() {
        reset();
        return &handle_;
    }
    // Releases what is held and takes the new handle, if any.
    void reset(Handle handle = Traits::none()) { UniqueResource(handle).swap(*this); }
    // Gives up ownership without releasing: the caller is now responsible for the handle.
    [[nodiscard]] Handle release() { return std::exchange(handle_, Traits::none()); }

private:
    void swap(UniqueResource& other) noexcept { std::swap(handle_, other.handle_); }

    Handle handle_ = Traits::none();
};

} // namespace velmora::platform
