#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/format.h"

// The save, by key. Every write is stored at once; any thread may call. Game code goes through the typed keys below.

/// Reads an int; `fallback` when it was never written.
int getDefaultSeveral(std::string_view key, int fallback);
/// Reads an int; 0 when it was never written.
int OuterIntFromDefault(std::string_view key);
/// Writes an int.
void PassDefaultInt(std::string_view key, int value);
/// Writes an int, as `PassDefaultInt` does.
void setPointerToDefault(std::string_view key, int value);
/// Reads a bool; `fallback` when it was never written.
bool LiveDefaultBool(std::string_view key, bool fallback);
/// Writes a bool.
void setTheatreBool(std::string_view key, bool value);

/// Saves all that `writes` does, or nothing of it if the process dies meanwhile: for a grant and the reset of its flag.
void saveTogether(const std::function<void()>& writes);

/// One value of the save, with what it reads as until it is written: `constexpr IntKey freeDrops{"corn_each", 2};`.
template <class T, class Name = std::string_view>
struct StoredKey {
    Name name;
    T fallback{};

    T get() const { return getOr(fallback); }
    /// For the few readers that have a default of their own.
    T getOr(T ownFallback) const {
        if constexpr (std::is_same_v<T, bool>) {
            return LiveDefaultBool(name, ownFallback);
        } else {
            return getDefaultSeveral(name, ownFallback);
        }
    }
    void set(T value) const {
        if constexpr (std::is_same_v<T, bool>) {
            setTheatreBool(name, value);
        } else {
            PassDefaultInt(name, value);
        }
    }
    /// Returns the new value; never overflows.
    int add(int amount) const requires std::is_same_v<T, int> {
        const int sum = saturated(0LL + get() + amount);
        set(sum);
        return sum;
    }
    /// Returns the value and leaves false or 0 in its place.
    T take() const {
        const T value = get();
        if (value) set(T{});
        return value;
    }
};

/// Keys that differ by a number or a name: `constexpr IntKeys stars{"level_%d_starCount_"};`, then `stars(4).get()`.
template <class T>
struct StoredKeys {
    std::string_view pattern;
    T fallback{};

    template <class... Values>
    StoredKey<T, std::string> operator()(const Values&... values) const {
        return {fillIn(pattern, values...), fallback};
    }
};

using IntKey = StoredKey<int>;
using BoolKey = StoredKey<bool>;
using IntKeys = StoredKeys<int>;
using BoolKeys = StoredKeys<bool>;
