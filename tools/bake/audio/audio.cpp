/*
 * Plans one sound for each line of the audio catalogs, whose source has to name a recipe.
 */
#include "bake/audio/audio.h"

#include "bake/audio/studio.h"
#include "bake/frame/catalog.h"

namespace bake {

void planAudio(Plan& plan) {
    const Path folder = plan.content() / "audio";
    const auto recipes = readRecipes(filesBelow(folder, ".sounds"));
    for (const CatalogEntry& entry : readCatalogs(folder)) {
        const auto found = recipes.find(entry.source);
        if (found == recipes.end()) throw Error(entry.place, "there is no sound \"" + entry.source + '"');
        const Recipe& recipe = found->second;
        // The closure holds copies, since the catalog entries and the recipes are gone when
        // `planAudio` returns.
        plan.add({entry.name, entry.place, Digest().text(recipe.text), [entry, recipe](Output& output) {
                      output.write(entry.name, encode(perform(recipe), entry.name, entry.place));
                  }});
    }
}

}  // namespace bake
