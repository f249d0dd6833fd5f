#pragma once

// The three ways a block transfer combines source and destination pixels. Sprites rely on the
// pair AND (mask: white keeps, black clears) then OR (picture with its transparent pixels black).
enum class RasterOp { Copy, And, Or };
