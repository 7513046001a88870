/*
 * Passes reads and writes by key straight to the engine's store, with no cache in between; get and
 * set of the typed keys end up here. saveTogether wraps its callback in one store transaction.
 */
#include "core/key_value.h"

#include "engine/io/store.h"

int getDefaultSeveral(std::string_view key, int fallback) {
    return engine::store().getInt(key, fallback);
}

int OuterIntFromDefault(std::string_view key) {
    return getDefaultSeveral(key, 0);
}

void PassDefaultInt(std::string_view key, int value) {
    engine::store().setInt(key, value);
}

void setPointerToDefault(std::string_view key, int value) {
    PassDefaultInt(key, value);
}

bool LiveDefaultBool(std::string_view key, bool fallback) {
    return engine::store().getBool(key, fallback);
}

void setTheatreBool(std::string_view key, bool value) {
    engine::store().setBool(key, value);
}

void saveTogether(const std::function<void()>& writes) {
    engine::store().transaction(writes);
}
