// The tool commands.
#include "ui/tool_commands.h"

#include <QCoreApplication>

#include "tools/tool_box.h"
#include "ui/commands.h"
#include "ui/tool_icons.h"

namespace {

QString tr(const char* text) { return QCoreApplication::translate("ToolCommands", text); }

}  // namespace

void addToolCommands(CommandTable& commands, opaltint::ToolBox& tools)
{
    using Kind = opaltint::ToolBox::Kind;
    struct ToolAction {
        Kind kind;
        const char* objectName;
        QString text;
        Qt::Key key;
        ToolIcon icon;
    };
    const ToolAction toolActions[] = {
        {Kind::Paint, "paintToolAction", tr("&Paint"), Qt::Key_F2, ToolIcon::Paint},
        {Kind::Text, "textToolAction", tr("&Text"), Qt::Key_F3, ToolIcon::Text},
        {Kind::Line, "lineToolAction", tr("&Line"), Qt::Key_F4, ToolIcon::Line},
        {Kind::Rectangle, "rectangleToolAction", tr("&Rectangle"), Qt::Key_F5, ToolIcon::Rectangle},
        {Kind::FilledRectangle, "filledRectangleToolAction", tr("&Filled Rectangle"), Qt::Key_F6,
         ToolIcon::FilledRectangle},
        {Kind::Fill, "fillToolAction", tr("F&ill"), Qt::Key_F7, ToolIcon::Fill},
        {Kind::Pick, "pickToolAction", tr("Pic&k"), Qt::Key_F8, ToolIcon::Pick},
        {Kind::Select, "selectToolAction", tr("&Select"), Qt::Key_F10, ToolIcon::Select},
    };
    constexpr Qt::Key kMirrorKey = Qt::Key_F9;

    for (const ToolAction& entry : toolActions) {
        opaltint::Tool* tool = tools.tool(entry.kind);
        commands.add({.name = entry.objectName,
                      .text = entry.text,
                      .keys = {QKeySequence(entry.key)},
                      .part = MenuPart::ToolsChoice,
                      .run = [&tools, tool] { tools.choose(tool); },
                      .checkedWhen = [&tools, tool] { return tools.current() == tool; },
                      .onToolBar = true,
                      .exclusive = true,
                      .icon = toolIcon(entry.icon)});
    }
    commands.add({.name = "mirrorAction",
                  .text = tr("&Mirror"),
                  .keys = {QKeySequence(kMirrorKey)},
                  .part = MenuPart::ToolsMirror,
                  .checkedWhen = [&tools] { return tools.mirror(); },
                  .setOn = [&tools](bool on) { tools.setMirror(on); },
                  .onToolBar = true,
                  .icon = toolIcon(ToolIcon::Mirror)});
    QObject::connect(&tools, &opaltint::ToolBox::currentChanged, &commands, &CommandTable::refresh);
    QObject::connect(&tools, &opaltint::ToolBox::mirrorChanged, &commands, &CommandTable::refresh);
}
