// The drawing tools of one editor, which of them is in use, and the mirror toggle.
#pragma once

#include <QObject>
#include <array>

#include "tools/fill_tool.h"
#include "tools/paint_tool.h"
#include "tools/pick_tool.h"
#include "tools/select_tool.h"
#include "tools/shape_tools.h"
#include "tools/text_tool.h"

namespace opaltint {

class ToolBox : public QObject {
    Q_OBJECT
public:
    enum class Kind { Paint, Text, Line, Rectangle, FilledRectangle, Fill, Pick, Select };
    static constexpr int kToolCount = 8;

    explicit ToolBox(ToolContext& context);

    // In the order the menu and the tool bar show them.
    const std::array<Tool*, kToolCount>& tools() const { return tools_; }
    Tool* tool(Kind kind) const { return tools_[static_cast<std::size_t>(kind)]; }
    // The Select tool, which the block commands work with.
    SelectTool& selectTool() { return select_; }

    // Paint at start.
    Tool* current() const { return current_; }
    void choose(Tool* tool);

    bool mirror() const { return context_.mirror; }
    void setMirror(bool on);

signals:
    void currentChanged(Tool* tool);
    void mirrorChanged(bool on);

private:
    ToolContext& context_;
    PaintTool paint_;
    TextTool text_;
    ShapeTool line_;
    ShapeTool rectangle_;
    ShapeTool filledRectangle_;
    FillTool fill_;
    PickTool pick_;
    SelectTool select_;
    std::array<Tool*, kToolCount> tools_;
    Tool* current_;
};

}  // namespace opaltint
