#pragma once

#include "core/ui/popup.h"

/// Asks the player for a rating for a few seconds, then closes by itself and sends the player to the store's page.
/// It is added to `host` at `z` and opened at once.
Popup* showRateHint(engine::Node* host, int z);
