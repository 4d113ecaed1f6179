// The tool box.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tool_box.h"

namespace opaltint {

// The order of tools_ must match the Kind enumeration, since tool(kind) uses the enumerator's
// value as an index: Kind::Fill is 7, and &fill_ stands at index 7. A tool added in one place has
// to be added at the same position in the other.
ToolBox::ToolBox(ToolContext& context)
    : context_(context), paint_(context), text_(context), line_(makeLineTool(context)),
      rectangle_(makeRectangleTool(context)), filledRectangle_(makeFilledRectangleTool(context)),
      ellipse_(makeEllipseTool(context)), filledEllipse_(makeFilledEllipseTool(context)), fill_(context),
      pick_(context), select_(context), tools_{&paint_,   &text_,          &line_, &rectangle_, &filledRectangle_,
                                               &ellipse_, &filledEllipse_, &fill_, &pick_,      &select_},
      current_(&paint_)
{
    for (Tool* tool : tools_) connect(tool, &Tool::leaveRequested, this, [this] { choose(&paint_); });
    // Mirror starts off, so this sets the context's mirror option to None, whatever the caller had
    // put there.
    updateMirror();
}

// current_ changes before the signal goes out, so a slot that asks current() already gets the new
// tool.
void ToolBox::choose(Tool* tool)
{
    if (tool == current_ || tool == nullptr) return;
    current_ = tool;
    emit currentChanged(tool);
}

void ToolBox::setMirror(bool on)
{
    if (on == mirrorOn_) return;
    mirrorOn_ = on;
    updateMirror();
    emit mirrorChanged(on);
    emit optionsChanged();
}

void ToolBox::setMirrorAxes(MirrorAxes axes)
{
    if (axes == mirrorAxes_ || axes == MirrorAxes::None) return;
    mirrorAxes_ = axes;
    updateMirror();
    emit optionsChanged();
}

// mirrorAxes_ keeps the chosen axes while Mirror is off, and switching it on again brings them
// back.
void ToolBox::updateMirror() { context_.options.mirror = mirrorOn_ ? mirrorAxes_ : MirrorAxes::None; }

void ToolBox::setChannels(Channels channels)
{
    if (channels == context_.options.channels) return;
    context_.options.channels = channels;
    emit optionsChanged();
}

void ToolBox::setLineCharacters(bool on)
{
    if (on == context_.options.lineCharacters) return;
    context_.options.lineCharacters = on;
    emit optionsChanged();
}

void ToolBox::setFillMatch(FillMatch match)
{
    if (match == context_.options.fillMatch) return;
    context_.options.fillMatch = match;
    emit optionsChanged();
}

}  // namespace opaltint
