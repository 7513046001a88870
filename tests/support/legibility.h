#pragma once

/// No caption may be fitted smaller than this, in design units.
inline constexpr float smallestReadableFont = 15.5f;
