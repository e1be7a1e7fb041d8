#pragma once

#include <cstddef>
#include <utility>

// One counted reference to a QLNBaseObj, or null. It is a value: copy it into a task to keep the
// object alive there.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // Takes a reference of its own.
    explicit Ref(T* object) : m_object(object)
    {
        if (m_object) {
            m_object->AddRef();
        }
    }

    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}

    ~Ref()
    {
        if (m_object) {
            m_object->Release();
        }
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Takes over a reference that the caller holds.
    static Ref Adopt(T* object)
    {
        Ref reference;
        reference.m_object = object;
        return reference;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    void reset() { *this = nullptr; }

    bool operator==(const Ref&) const = default;

private:
    T* m_object = nullptr;
};

template <typename T, typename... Arguments>
Ref<T> MakeRef(Arguments&&... arguments)
{
    return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}
