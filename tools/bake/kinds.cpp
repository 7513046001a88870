#include "bake/kinds.h"

// What is seen

// What moves

// What is heard

// What is read

// What is played

namespace bake {

std::vector<Kind> allKinds() {
    return {
        // What is seen

        // What moves

        // What is heard

        // What is read

        // What is played
    };
}

}  // namespace bake
