#pragma once
// "Копировать график": the open work's graph area for the clipboard, as a picture for any
// program and as SVG for those that paste vector drawings.

#include <QMimeData>
#include <memory>

#include "export/LabExport.h"

// The mime type of the vector copy.
inline constexpr const char* kSvgMimeType = "image/svg+xml";

// The picture (image data, at the view's pixel ratio) and the SVG of the graph area, as the
// export writes them. Throws LabError on failure.
std::unique_ptr<QMimeData> GraphMimeData(const ExportView& view);

// Puts GraphMimeData on the system clipboard.
void CopyGraphToClipboard(const ExportView& view);
