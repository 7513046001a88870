#pragma once

#include "bake/anim/pictures.h"
#include "bake/frame/plan.h"

namespace bake {

/// Layouts with their timelines, and rigs.
void planAnim(Plan& plan);
/// The same, with these pictures in place of those below content/art.
void planAnimWith(Plan& plan, PictureSizes pictureSizes);

}  // namespace bake
