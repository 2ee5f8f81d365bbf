// A function that another platform's host exports. Until a port sets it, it does nothing and answers zero.
#pragma once

namespace lk {

template <class Signature>
struct HostFunction;

template <class Result, class... Args>
struct HostFunction<Result(Args...)> {
    Result (*exported)(Args...) = nullptr;

    Result operator()(Args... args) const { return exported ? exported(args...) : Result(); }
};

}  // namespace lk
