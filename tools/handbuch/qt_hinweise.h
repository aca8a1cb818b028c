#pragma once

namespace zv::handbuch
{

// Keeps the build's output to what matters: Qt's notes that the offscreen platform cannot pass size
// hints and that no runtime folder is set are dropped; every other message goes out as before.
void ueberhoereOffscreenHinweise();

} // namespace zv::handbuch
