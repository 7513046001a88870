#pragma once

struct Board;

/// A shot's tail and trail appear this long after its release.
inline constexpr float trailDelay = 0.25F;

/// The picture that follows the coming shot.
const char* tailFrame(const Board& board);

/// Sends particles along the path that the guide has traced.
void sendTrail(Board& board);
