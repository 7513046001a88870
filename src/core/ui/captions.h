#pragma once

#include "core/format.h"
#include "core/ui/nodes.h"

/// Writes a caption in the player's language and its font, and scales it, up or down, to fill the text's box.
void setTextTonight(engine::Label* label, TextId id);
/// The same for the label of that name below `root`, which it returns.
engine::Label* setTextTonight(engine::Node* root, const NodeName& label, TextId id);
/// The same with a name text.
void setTextTonight(engine::Label* label, NameId id);
/// The same with each "%d" of the caption filled in: `setFilledCaption(label, levelTitle, {level + 1})`.
void setFilledCaption(engine::Label* label, TextId id, std::initializer_list<Filling> values);

/// Scales a node, up or down, so that it just fits. One without a size is left alone.
void fitToBox(engine::Node* node, engine::Size box);
/// As `fitToBox`, but never beyond `largest`.
void shrinkToBox(engine::Node* node, engine::Size box, float largest = 1);

/// Shows a number, in a pattern such as "x%d".
void setNumber(engine::TextWidget* label, int number, std::string_view pattern = "%d");
