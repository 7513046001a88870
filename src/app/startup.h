#pragma once

/// The launch: everything from asking for the screen's form to the first scene. The engine's services are open, and
/// the Java side, the server and the scenes are set. Going to the background and back is the engine's affair alone.
void launchApplication();
