// The drawing tools of one editor, which of them is in use, and the options they share: Mirror
// and its axes, the channels, line characters and what Fill matches.
// SPDX-License-Identifier: GPL-3.0-or-later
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
    enum class Kind { Paint, Text, Line, Rectangle, FilledRectangle, Ellipse, FilledEllipse, Fill, Pick, Select };
    static constexpr int kToolCount = 10;

    explicit ToolBox(ToolContext& context);

    // In the order the menu and the tool bar show them.
    const std::array<Tool*, kToolCount>& tools() const { return tools_; }
    Tool* tool(Kind kind) const { return tools_[static_cast<std::size_t>(kind)]; }
    // The Select tool, which the block commands work with.
    SelectTool& selectTool() { return select_; }

    // Paint at start.
    Tool* current() const { return current_; }
    void choose(Tool* tool);

    // Mirror on or off, and the axes it mirrors about while on (the vertical centre line at first).
    bool mirror() const { return mirrorOn_; }
    void setMirror(bool on);
    MirrorAxes mirrorAxes() const { return mirrorAxes_; }
    void setMirrorAxes(MirrorAxes axes);  // None is refused: that is Mirror off

    const ToolOptions& options() const { return context_.options; }
    void setChannels(Channels channels);
    void setLineCharacters(bool on);
    void setFillMatch(FillMatch match);

signals:
    void currentChanged(Tool* tool);
    void mirrorChanged(bool on);
    // Any option changed: the mirror axes, the channels, line characters or the fill match.
    void optionsChanged();

private:
    void updateMirror();

    ToolContext& context_;
    PaintTool paint_;
    TextTool text_;
    ShapeTool line_;
    ShapeTool rectangle_;
    ShapeTool filledRectangle_;
    ShapeTool ellipse_;
    ShapeTool filledEllipse_;
    FillTool fill_;
    PickTool pick_;
    SelectTool select_;
    std::array<Tool*, kToolCount> tools_;
    Tool* current_;
    bool mirrorOn_ = false;
    MirrorAxes mirrorAxes_ = MirrorAxes::Vertical;
};

}  // namespace opaltint
