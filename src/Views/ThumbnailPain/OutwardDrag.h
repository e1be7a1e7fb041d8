#pragma once

class QDrag;

// Runs a drag that other applications may copy and that no window of this one accepts. Main thread.
void runOutwardDrag(QDrag& drag);
