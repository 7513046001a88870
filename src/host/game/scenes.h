#pragma once

/// Tells the transition scene how each of its targets is built.
void registerScenes();
