#include "engine/base/object.h"

#include <vector>

namespace engine {
namespace {

/// Objects that may have no holder. Never destroyed: handles may still let go while the process exits.
std::vector<Object*>& candidates() {
    static auto* list = new std::vector<Object*>;
    return *list;
}

}  // namespace

Object::Object() {
    candidates().push_back(this);
}

void Object::letGo() {
    if (--holders_ > 0 || awaitsCollection_) return;
    awaitsCollection_ = true;
    candidates().push_back(this);
}

std::weak_ptr<void> Object::lifeline() {
    if (!lifeline_) lifeline_ = std::make_shared<char>();
    return lifeline_;
}

void Object::collectUnheld() {
    while (!candidates().empty()) {
        for (Object* object : std::exchange(candidates(), {})) {
            if (object->holders_ > 0) {
                object->awaitsCollection_ = false;
                continue;
            }
            object->lifeline_.reset();
            delete object;
        }
    }
}

}  // namespace engine
