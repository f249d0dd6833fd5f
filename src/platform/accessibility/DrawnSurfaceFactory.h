#pragma once

// Installs, once per program, the accessible factory that gives every widget drawing its own
// content (an AccessibleSurface) an interface with that content as children.
void installDrawnSurfaceAccessibility();
