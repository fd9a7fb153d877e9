#include "ProfileDxf.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>

#include "DxfDrawing.h"

namespace profile {
namespace {

// UTF-8 text in code page 1251, which CAD programs read with $DWGCODEPAGE ANSI_1251:
// Cyrillic letters, the degree sign and ASCII; anything else becomes "?".
std::string InCodePage1251(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        unsigned code = lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        if (code >= 0x410 && code <= 0x44F)
            out.push_back(static_cast<char>(0xC0 + code - 0x410));
        else if (code == 0x401)
            out.push_back(static_cast<char>(0xA8));  // Ё
        else if (code == 0x451)
            out.push_back(static_cast<char>(0xB8));  // ё
        else if (code == 0xB0)
            out.push_back(static_cast<char>(0xB0));  // °
        else
            out.push_back('?');
    }
    return out;
}

double Degrees(double x, double y) {
    const double angle = std::atan2(y, x) * 180 / std::numbers::pi;
    return angle < 0 ? angle + 360 : angle;
}

// dxflib's text writer with the text kept in memory instead of a file, so that the drawing
// leaves in one write; each group as dxflib writes it to a file, byte for byte.
class MemoryWriter : public DL_WriterA {
  public:
    // A writer for no file: dxflib opens the stream of an empty name, which fails and
    // stays unused.
    MemoryWriter() : DL_WriterA("", DL_Codes::AC1015) {}

    std::string take() { return std::move(text_); }

    void dxfReal(int gc, double value) const override {
        // Sixteen decimals, the zeros at the end cut but for one after the point.
        char digits[400];
        char* end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 16).ptr;
        char* point = std::find(digits, end, '.');
        if (point != end) {
            char* last = end;
            while (last > point + 2 && last[-1] == '0') --last;
            end = last;
        }
        dxfString(gc, std::string(digits, end));
    }
    void dxfInt(int gc, int value) const override { dxfString(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override {
        char digits[16];
        char* end =
            std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(value), 16).ptr;
        std::string hex(digits, end);
        std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) {
            return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        });
        dxfString(gc, hex);
    }
    void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value)); }
    void dxfString(int gc, const std::string& value) const override {
        text_.append(gc < 10 ? "  " : gc < 100 ? " " : "").append(std::to_string(gc));
        text_.append("\n").append(value).append("\n");
    }

  private:
    mutable std::string text_;
};

struct Extent {
    double top;
    double bottom;
};

Extent HeightOf(const design::ProfileOutline& outline) {
    Extent e{-INFINITY, INFINITY};
    for (const design::OutlinePiece& p : outline.pieces) {
        e.top = std::max({e.top, p.start.y, p.end.y});
        e.bottom = std::min({e.bottom, p.start.y, p.end.y});
    }
    return e;
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw, double dash) {
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(4);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    // A long dash, a gap, a short dot and a gap, sized to the teeth.
    double pattern[4] = {dash, -dash / 5, dash / 20, -dash / 5};
    dxf.writeLinetype(
        dw, DL_LinetypeData(PitchLinetype, "Dash dot __ . __ .", 0, 4, dash * 1.45, pattern));
    dw.tableEnd();

    dw.tableLayers(4);
    dxf.writeLayer(dw, DL_LayerData("0", 0),
                   DL_Attributes("", DL_Codes::white, 25, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData(ProfileLayer, 0),
                   DL_Attributes("", DL_Codes::white, 50, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData(PitchLayer, 0),
                   DL_Attributes("", DL_Codes::red, 25, PitchLinetype, 1.0));
    dxf.writeLayer(dw, DL_LayerData(NotesLayer, 0),
                   DL_Attributes("", DL_Codes::white, 25, "CONTINUOUS", 1.0));
    dw.tableEnd();

    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
}

void WriteBlocks(DL_Dxf& dxf, DL_WriterA& dw) {
    dw.sectionBlocks();
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, name);
    }
    dw.sectionEnd();
}

void WriteOutline(DL_Dxf& dxf, DL_WriterA& dw, const design::ProfileOutline& outline) {
    const DL_Attributes onProfile(ProfileLayer, 256, -1, "BYLAYER", 1.0);
    for (const design::OutlinePiece& p : outline.pieces) {
        if (p.kind == design::OutlinePiece::Line) {
            dxf.writeLine(dw, DL_LineData(p.start.x, p.start.y, 0, p.end.x, p.end.y, 0), onProfile);
            continue;
        }
        // A DXF arc turns counter-clockwise from its start angle to its end angle.
        const design::ProfilePoint from = p.clockwise ? p.end : p.start;
        const design::ProfilePoint to = p.clockwise ? p.start : p.end;
        dxf.writeArc(dw,
                     DL_ArcData(p.centre.x, p.centre.y, 0, p.radius,
                                Degrees(from.x - p.centre.x, from.y - p.centre.y),
                                Degrees(to.x - p.centre.x, to.y - p.centre.y)),
                     onProfile);
    }
}

// The drawing of an outline with its note, `pitch` drawing the pitch line or circle on its
// layer with the overhang given.
void DrawOutlineDxf(DL_Dxf& dxf, DL_WriterA& dw, const design::ProfileOutline& outline,
                    const std::string& note,
                    const std::function<void(const DL_Attributes& layer, double overhang)>& pitch) {
    const Extent height = HeightOf(outline);
    const double toothRow = height.top - height.bottom;
    const double overhang = toothRow / 8;

    dxf.writeHeader(dw);
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1251");
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);  // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);  // metric
    dw.sectionEnd();
    WriteTables(dxf, dw, toothRow / 4);
    WriteBlocks(dxf, dw);

    dw.sectionEntities();
    WriteOutline(dxf, dw, outline);
    pitch(DL_Attributes(PitchLayer, 256, -1, "BYLAYER", 1.0), overhang);
    // The note is lettered as on a drawing sheet, whatever the size of the teeth; its baseline
    // lies two letter heights under the outline's lowest point, so a line's height of paper
    // stands between the two.
    dxf.writeText(dw,
                  DL_TextData(outline.left, height.bottom - 2 * NoteHeight, 0, 0, 0, 0, NoteHeight,
                              1.0, 0, 0, 0, InCodePage1251(note), "Standard", 0.0),
                  DL_Attributes(NotesLayer, 256, -1, "BYLAYER", 1.0));
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
}

}  // namespace

void DrawProfileDxf(DL_Dxf& dxf, DL_WriterA& dw, const design::ProfileOutline& outline,
                    const std::string& note) {
    DrawOutlineDxf(dxf, dw, outline, note, [&](const DL_Attributes& layer, double overhang) {
        dxf.writeLine(
            dw, DL_LineData(outline.left - overhang, 0, 0, outline.right + overhang, 0, 0), layer);
    });
}

std::string WheelDxf(const design::ProfileOutline& outline, double reference,
                     const std::string& note) {
    DL_Dxf dxf;
    MemoryWriter dw;
    // The reference circle over the spaces and a little beyond, counter-clockwise from the
    // right end.
    const auto angle = [&](double x, double overhang) {
        return 90 - (std::asin(std::clamp(x / reference, -1.0, 1.0)) + overhang / reference) * 180 /
                        std::numbers::pi;
    };
    DrawOutlineDxf(dxf, dw, outline, note, [&](const DL_Attributes& layer, double overhang) {
        dxf.writeArc(dw,
                     DL_ArcData(0, 0, 0, reference, angle(outline.right, overhang),
                                angle(outline.left, -overhang)),
                     layer);
    });
    return dw.take();
}

std::string ProfileDxf(const design::ProfileOutline& outline, const std::string& note) {
    DL_Dxf dxf;
    MemoryWriter dw;
    DrawProfileDxf(dxf, dw, outline, note);
    return dw.take();
}

}  // namespace profile
