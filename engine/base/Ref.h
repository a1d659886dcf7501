#pragma once

#include <cassert>
#include <cstddef>
#include <utility>

namespace engine {

// Intrusive reference count shared by every engine object that is owned by handles.
// A fresh object has count zero; the first Ref that adopts it takes ownership, so
// `new T` handed straight to a Ref (or to Node::addChild) never leaks.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() const { ++refs_; }
    void release() const {
        assert(refs_ > 0 && "release() on an object nobody retained");
        if (--refs_ == 0) delete this;
    }
    int referenceCount() const { return refs_; }

protected:
    virtual ~RefCounted() = default;

private:
    mutable int refs_ = 0;
};

// Owning handle. Converts implicitly to the raw pointer so members can stay plain
// non-owning pointers into the tree while owners keep a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    ~Ref() {
        if (p_) p_->release();
    }

    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    operator T*() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    void reset() { *this = Ref(); }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
