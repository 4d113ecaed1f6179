// The tool box.
#include "tools/tool_box.h"

namespace opaltint {

ToolBox::ToolBox(ToolContext& context)
    : context_(context), paint_(context), text_(context), line_(makeLineTool(context)),
      rectangle_(makeRectangleTool(context)), filledRectangle_(makeFilledRectangleTool(context)), fill_(context),
      pick_(context),
      select_(context), tools_{&paint_, &text_, &line_, &rectangle_, &filledRectangle_, &fill_, &pick_, &select_},
      current_(&paint_)
{
    for (Tool* tool : tools_) connect(tool, &Tool::leaveRequested, this, [this] { choose(&paint_); });
}

void ToolBox::choose(Tool* tool)
{
    if (tool == current_ || tool == nullptr) return;
    current_ = tool;
    emit currentChanged(tool);
}

void ToolBox::setMirror(bool on)
{
    if (on == context_.mirror) return;
    context_.mirror = on;
    emit mirrorChanged(on);
}

}  // namespace opaltint
