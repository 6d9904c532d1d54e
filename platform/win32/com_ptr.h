#pragma once
// Owner of one COM interface pointer: Release runs exactly once, copying does not compile.

#include <unknwn.h>

#include <utility>

namespace velmora::platform {

template <class Interface> class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        ComPtr(std::move(other)).swap(*this);
        return *this;
    }
    ~ComPtr() {
        if (pointer_)
            pointer_->Release();
    }

    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    // For the calls that hand out a new interface; whatever was held before is released first.
    Interface** put() {
        ComPtr().swap(*this);
        return &pointer_;
    }
    // Asks the held object for another of its interfaces; empty when it has none.
    template <class Other> ComPtr<Other> query() const {
        ComPtr<Other> other;
        if (pointer_)
            pointer_->QueryInterface(__uuidof(Other), reinterpret_cast<void**>(other.put()));
        return other;
    }

private:
    void swap(ComPtr& other) noexcept { std::swap(pointer_, other.pointer_); }

    Interface* pointer_ = nullptr;
};

} // namespace velmora::platform
