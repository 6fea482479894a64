#pragma once

class QPainter;
class QPicture;
class QTransform;
struct ReportContent;

// Draws the report page: white ground, the three pictures, the title, the project block, the
// duty-cycle chart, the payback table and the web address. Text is drawn as text and the
// pictures as vector drawings, so a printer or a PDF gets both at full quality.
class ReportPainter {
  public:
    // Draws with the page's top-left corner at the painter's origin, one unit per twip; the
    // caller's transform places and scales the page on its device.
    static void paint(QPainter& painter, const ReportContent& content);

    // The page recorded in twips for replay on another painter (a printer's), where it stays
    // vector drawing and text.
    static QPicture record(const ReportContent& content);

    // Replays a recorded page with `placement` mapping its twips to the painter's device.
    static void replay(QPainter& painter, const QPicture& page, const QTransform& placement);
};
