#pragma once

#include <string>

#include "board/board_state.h"

// The rig and atlas files of a panda. A look is 1 to 5.

/// The coloured ball behind a trapped panda.
std::string InheritanceUserBubbleJsonName(const BoardOptions& options, BubbleType colour);
std::string getFlushBubbleJuiceName(const BoardOptions& options, BubbleType colour);
/// The trapped panda.
std::string MiddleSkeletonPopRpcName(const BoardOptions& options, int look);
std::string NetworkConversationPopAtlasName(const BoardOptions& options, int look);
/// The gloss in front of it.
std::string pandaGlossRig(const BoardOptions& options);
std::string pandaGlossAtlas(const BoardOptions& options);
/// The rescued panda.
std::string EverySkeletonLittleJsonBestseller(const BoardOptions& options, int look);
std::string ConcreteResolutionLittleAtlasName(const BoardOptions& options, int look);
