#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

// A stored callable: a control's action, a listener, a timed sequence's step, a scene's
// builder. Unlike std::function it has no virtual table, so a lambda stored in one brings no
// type name and no type information into the module, and it moves but never copies, so no
// copy of each lambda is compiled either; together those cost the module more than the
// lambdas' own code. Calling an empty one does nothing and gives the result's default value
// (a control with no action stays a control that does nothing, never a crash).
template <class Signature>
class Callback;

template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Callable, class Stored = std::decay_t<Callable>,
              class = std::enable_if_t<!std::is_same_v<Stored, Callback> &&
                                       std::is_invocable_r_v<Result, Stored&, Arguments...>>>
    Callback(Callable&& callable)
        : target_(new Stored(std::forward<Callable>(callable))), call_(&call<Stored>), destroy_(&destroy<Stored>) {}
    Callback(Callback&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), call_(other.call_), destroy_(other.destroy_) {}
    Callback& operator=(Callback&& other) noexcept {
        Callback taken(std::move(other));
        std::swap(target_, taken.target_);
        std::swap(call_, taken.call_);
        std::swap(destroy_, taken.destroy_);
        return *this;
    }
    ~Callback() {
        if (target_) destroy_(target_);
    }

    explicit operator bool() const { return target_ != nullptr; }
    Result operator()(Arguments... arguments) const {
        if (!target_) return Result();
        return call_(target_, std::forward<Arguments>(arguments)...);
    }

private:
    template <class Stored>
    static Result call(void* target, Arguments&&... arguments) {
        return (*static_cast<Stored*>(target))(std::forward<Arguments>(arguments)...);
    }
    template <class Stored>
    static void destroy(void* target) {
        delete static_cast<Stored*>(target);
    }

    void* target_ = nullptr;
    Result (*call_)(void*, Arguments&&...) = nullptr;
    void (*destroy_)(void*) = nullptr;
};
