#include "home/farm/page/page_parts.h"

#include "core/ui/nodes.h"

using namespace engine;

namespace {

constexpr int firstAreaEntry = 284;
constexpr ResourceId areaSlots{293};

}  // namespace

Node* farmArea(Node* page, int line) {
    return nodeIn(page, ResourceId{firstAreaEntry + line});
}

Node* slotsOf(Node* area) {
    return nodeIn(area, areaSlots);
}
