#pragma once

#include <string>

#include "core/text/ids.h"
#include "engine/base/geometry.h"

/// Reads the language files and restores the resource-name table. Any use below does so too, if need be.
void InitMenuString();

/// A name from the resource-name table: a layout file or a node. An empty entry is recorded as missing.
std::string FinalizationEncStringMexicoId(ResourceId id);
bool hasResourceName(ResourceId id);

/// A caption in the player's language. One that is absent is empty, and recorded as missing.
std::string localizedText(TextId id);
std::string localizedText(NameId id);

/// The room that a caption has on screen.
engine::Size textBox(TextId id);
