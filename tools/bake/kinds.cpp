#include "bake/kinds.h"

// What is seen
#include "bake/art/art.h"
#include "bake/fonts/fonts.h"
#include "bake/particles/particles.h"

// What moves
#include "bake/anim/anim.h"

// What is heard
#include "bake/audio/audio.h"

// What is read
#include "bake/texts/texts.h"

// What is played
#include "bake/levels/levels.h"

namespace bake {

std::vector<Kind> allKinds() {
    return {
        // What is seen
        {"art", planArt},
        {"fonts", planFonts},
        {"particles", planParticles},

        // What moves
        {"anim", planAnim},

        // What is heard
        {"audio", planAudio},

        // What is read
        {"texts", planTexts},

        // What is played
        {"levels", planLevels},
    };
}

}  // namespace bake
