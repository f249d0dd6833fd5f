#pragma once
#include "platform/RegularFile.h"
#include <QPixmap>
#include <string>
#include <string_view>

class QMimeData;
class QWidget;

// Real drag and drop for the tools' values. The value itself travels in the session's drag payload
// (ToolDragPayload); the drag also carries it as a tagged plain-text line, so that dropping it on
// another program gives the same text the clipboard would.
class ToolDrag {
public:
    // The program's own format: the tagged line as code-page-1252 bytes.
    static constexpr const char* kMimeType = "application/x-quorvanta-tool-text";
    // Drag icons of the program folder's "program-images".
    static constexpr const char* kNumberIcon = "numberdrag.ico";
    static constexpr const char* kPictureCardIcon = "nextdrag.ico";

    // What a drag icon file may be: a small picture, never more than a mebibyte.
    static FileLimit iconFileLimit() { return FileLimit::atMost(1024 * 1024); }
    // An icon file's bytes (.ico, or any picture format Qt reads); a null pixmap when unreadable.
    static QPixmap iconFromBytes(std::string_view bytes);
    // One of the program's own drag icons.
    static QPixmap programIcon(const std::string& name);

    // The mime data for the current payload.
    static QMimeData* payloadMimeData();
    // Whether a drag entering a window is one of ours (or the payload is set, which is how the
    // program's own drops are recognised when the data went through another route).
    static bool carriesToolValue(const QMimeData* data);

    // A drop whose payload is no longer in the session (another copy of the program, or a source
    // that cleared it) takes the value from the drag's own data.
    static void adoptDroppedPayload(const QMimeData* data);

    // Runs the drag from `source` with the icon as the picture under the pointer; returns when the
    // value is dropped or the drag is abandoned.
    static void start(QWidget* source, const QPixmap& icon);
};
