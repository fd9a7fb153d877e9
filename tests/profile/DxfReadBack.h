/*
 * Collects what dxflib reports while it parses a file, so that a test can look at plain lists and
 * maps. The parser calls back for each item and keeps the current layer, line type and width as
 * attributes, which the callbacks copy at that moment.
 */
#pragma once

// A DXF file as dxflib reads it back: the entities with their layers, the layers with
// their line types and the header's integers.

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <map>
#include <string>
#include <vector>

// One struct serves all three types: the fields of the other types keep their zeros or stay empty,
// so look at the type first.
struct ReadEntity {
    std::string type;  // "LINE", "ARC", "TEXT"
    std::string layer;
    DL_LineData line{0, 0, 0, 0, 0, 0};
    DL_ArcData arc{0, 0, 0, 0, 0, 0};
    std::string text;
    double textHeight = 0;
    double textX = 0, textY = 0;  // the text's insertion point, on its baseline
};

class DxfReadBack : public DL_CreationAdapter {
  public:
    std::vector<ReadEntity> entities;
    std::map<std::string, std::string> layerLinetypes;
    std::map<std::string, int> layerWeights;
    std::map<std::string, int> headerInts;
    std::map<std::string, std::string> headerTexts;
    std::vector<std::string> linetypes;

    void addLine(const DL_LineData& data) override {
        ReadEntity e = entity("LINE");
        e.line = data;
        entities.push_back(e);
    }
    void addArc(const DL_ArcData& data) override {
        ReadEntity e = entity("ARC");
        e.arc = data;
        entities.push_back(e);
    }
    void addText(const DL_TextData& data) override {
        ReadEntity e = entity("TEXT");
        e.text = data.text;
        e.textHeight = data.height;
        e.textX = data.ipx;
        e.textY = data.ipy;
        entities.push_back(e);
    }
    void addLayer(const DL_LayerData& data) override {
        // The line type and the width come from the current attributes, not from the layer data. A
        // layer name met again overwrites its earlier values.
        layerLinetypes[data.name] = getAttributes().getLinetype();
        layerWeights[data.name] = getAttributes().getWidth();
    }
    void addLinetype(const DL_LinetypeData& data) override { linetypes.push_back(data.name); }
    void setVariableInt(const std::string& key, int value, int) override {
        headerInts[key] = value;
    }
    void setVariableString(const std::string& key, const std::string& value, int) override {
        headerTexts[key] = value;
    }

  private:
    // Must be called within the callback, while the attributes still belong to the entity being
    // read.
    ReadEntity entity(const char* type) {
        ReadEntity e;
        e.type = type;
        e.layer = getAttributes().getLayer();
        return e;
    }
};

// Returns false when the file cannot be opened. The target is not cleared, so a second read into
// it adds to the entities of the first.
inline bool ReadDxf(const std::string& path, DxfReadBack& into) {
    DL_Dxf dxf;
    return dxf.in(path, &into);
}
