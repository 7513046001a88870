#include "bake/kinds.h"

// What is seen

// What moves

// What is heard

// What is read

// What is played
#include "bake/levels/levels.h"

namespace bake {

std::vector<Kind> allKinds() {
    return {
        // What is seen

        // What moves

        // What is heard

        // What is read

        // What is played
        {"levels", planLevels},
    };
}

}  // namespace bake
