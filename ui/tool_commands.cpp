// The tool commands.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tool_commands.h"

#include <QCoreApplication>
#include <functional>
#include <span>
#include <utility>

#include "tools/tool_box.h"
#include "ui/commands.h"
#include "ui/tool_icons.h"

namespace opaltint {

namespace {

// The tool commands' texts, under their own name in the translations.
struct ToolCommands {
    // Gives this plain struct a static tr() with ToolCommands as its context, since the free
    // functions below have none to inherit.
    Q_DECLARE_TR_FUNCTIONS(ToolCommands)
};

// One row of a choice among values, such as Mirror's axes.
template <typename Value> struct Choice {
    const char* name;
    QString text;
    Value value;
};

// The rows of one choice, checked alone as the tool box has it.
template <typename Value>
void addChoice(CommandTable& commands, MenuPart part, std::span<const Choice<Value>> choices,
               const std::function<void(Value)>& choose, const std::function<Value()>& chosen)
{
    // Each row keeps its own copy of choose and chosen, so the rows may outlive this call. What
    // those two refer to, such as the tool box, must live as long as the rows do.
    for (const Choice<Value>& choice : choices) {
        // A copy, because choices only views the caller's array, which is gone once the rows are
        // in use.
        const Value value = choice.value;
        commands.add({.name = choice.name,
                      .text = choice.text,
                      .part = part,
                      .run = [choose, value] { choose(value); },
                      .checkedWhen = [chosen, value] { return chosen() == value; },
                      .follows = Follows::Tools,
                      .exclusive = true});
    }
}

}  // namespace

// The rows hold no state: each check mark asks the tool box, and each action changes the tool box,
// whose signals then refresh the marks. Both arguments are captured by reference and must outlive
// the rows. The letter after & is used once across all the texts here, so a new row needs one that
// is still free.
void addToolCommands(CommandTable& commands, ToolBox& tools)
{
    using Kind = ToolBox::Kind;
    struct ToolAction {
        Kind kind;
        const char* objectName;
        QString text;
        QKeySequence key;
        ToolIcon icon;
    };
    // The ellipses take their rectangles' keys with Shift.
    const ToolAction toolActions[] = {
        {Kind::Paint, "paintToolAction", ToolCommands::tr("&Paint"), QKeySequence(Qt::Key_F2), ToolIcon::Paint},
        {Kind::Text, "textToolAction", ToolCommands::tr("&Text"), QKeySequence(Qt::Key_F3), ToolIcon::Text},
        {Kind::Line, "lineToolAction", ToolCommands::tr("&Line"), QKeySequence(Qt::Key_F4), ToolIcon::Line},
        {Kind::Rectangle, "rectangleToolAction", ToolCommands::tr("&Rectangle"), QKeySequence(Qt::Key_F5),
         ToolIcon::Rectangle},
        {Kind::FilledRectangle, "filledRectangleToolAction", ToolCommands::tr("&Filled Rectangle"),
         QKeySequence(Qt::Key_F6), ToolIcon::FilledRectangle},
        {Kind::Ellipse, "ellipseToolAction", ToolCommands::tr("&Ellipse"), QKeySequence(Qt::SHIFT | Qt::Key_F5),
         ToolIcon::Ellipse},
        {Kind::FilledEllipse, "filledEllipseToolAction", ToolCommands::tr("Fille&d Ellipse"),
         QKeySequence(Qt::SHIFT | Qt::Key_F6), ToolIcon::FilledEllipse},
        {Kind::Fill, "fillToolAction", ToolCommands::tr("F&ill"), QKeySequence(Qt::Key_F7), ToolIcon::Fill},
        {Kind::Pick, "pickToolAction", ToolCommands::tr("Pic&k"), QKeySequence(Qt::Key_F8), ToolIcon::Pick},
        {Kind::Select, "selectToolAction", ToolCommands::tr("&Select"), QKeySequence(Qt::Key_F10), ToolIcon::Select},
    };
    // F9 is the gap that the tools leave between Pick on F8 and Select on F10.
    constexpr Qt::Key kMirrorKey = Qt::Key_F9;

    for (const ToolAction& entry : toolActions) {
        // Looked up once and compared by address later, so the row's mark relies on the tool box
        // keeping the same Tool for a kind.
        Tool* tool = tools.tool(entry.kind);
        commands.add({.name = entry.objectName,
                      .text = entry.text,
                      .keys = {entry.key},
                      .part = MenuPart::ToolsChoice,
                      .run = [&tools, tool] { tools.choose(tool); },
                      .checkedWhen = [&tools, tool] { return tools.current() == tool; },
                      .follows = Follows::Tools,
                      .onToolBar = true,
                      .exclusive = true,
                      .icon = toolIcon(entry.icon)});
    }
    // A switch beside the tools, not one of them: it has setOn in place of run and is not
    // exclusive, so turning it on leaves the chosen tool checked.
    commands.add({.name = "mirrorAction",
                  .text = ToolCommands::tr("&Mirror"),
                  .keys = {QKeySequence(kMirrorKey)},
                  .part = MenuPart::ToolsMirror,
                  .checkedWhen = [&tools] { return tools.mirror(); },
                  .setOn = [&tools](bool on) { tools.setMirror(on); },
                  .follows = Follows::Tools,
                  .onToolBar = true,
                  .icon = toolIcon(ToolIcon::Mirror)});
    using Axes = MirrorAxes;
    const Choice<Axes> axes[] = {
        {"mirrorVerticalAction", ToolCommands::tr("&Vertical Axis"), Axes::Vertical},
        {"mirrorHorizontalAction", ToolCommands::tr("&Horizontal Axis"), Axes::Horizontal},
        {"mirrorBothAction", ToolCommands::tr("Both A&xes"), Axes::Both},
    };
    // The type is spelled out because neither an array nor a lambda lets the compiler deduce Value
    // through span and std::function.
    addChoice<Axes>(
        commands, MenuPart::ToolsMirror, axes, [&tools](Axes a) { tools.setMirrorAxes(a); },
        [&tools] { return tools.mirrorAxes(); });

    // Each channel on or off; painting with all three off changes nothing. Ctrl and a digit, in the
    // order of the menu: the F-keys are the tools'.
    using Channel = bool Channels::*;
    // A pointer to a member of Channels lets one loop serve every channel: with
    // &Channels::foreground, the row reads and writes foreground alone.
    struct ChannelAction {
        const char* objectName;
        QString text;
        Channel channel;
        QKeySequence key;
        ToolIcon icon;
    };
    const ChannelAction channels[] = {
        {"characterChannelAction", ToolCommands::tr("Paint &Character"), &Channels::character,
         QKeySequence(Qt::CTRL | Qt::Key_1), ToolIcon::CharacterChannel},
        {"foregroundChannelAction", ToolCommands::tr("Paint Fore&ground"), &Channels::foreground,
         QKeySequence(Qt::CTRL | Qt::Key_2), ToolIcon::ForegroundChannel},
        {"backgroundChannelAction", ToolCommands::tr("Paint Backgr&ound"), &Channels::background,
         QKeySequence(Qt::CTRL | Qt::Key_3), ToolIcon::BackgroundChannel},
    };
    for (const ChannelAction& entry : channels) {
        // Copied out of the entry, since the lambdas outlive the channels array.
        const Channel channel = entry.channel;
        commands.add({.name = entry.objectName,
                      .text = entry.text,
                      .keys = {entry.key},
                      .part = MenuPart::ToolsChannels,
                      .checkedWhen = [&tools, channel] { return tools.options().channels.*channel; },
                      .setOn =
                          [&tools, channel](bool on) {
                              // setChannels() takes the whole set, so the other channels are read
                              // afresh at each switch. With character and foreground on, switching
                              // background on passes all three as true; a set captured when the
                              // row was made would bring back old values.
                              Channels now = tools.options().channels;
                              now.*channel = on;
                              tools.setChannels(now);
                          },
                      .follows = Follows::Tools,
                      .onToolBar = true,
                      .icon = toolIcon(entry.icon)});
    }
    // Listed with the channels but kept as its own flag in the options, so it goes through its own
    // setter and leaves the set of channels alone.
    commands.add({.name = "lineCharactersAction",
                  .text = ToolCommands::tr("Li&ne Characters"),
                  .part = MenuPart::ToolsChannels,
                  .checkedWhen = [&tools] { return tools.options().lineCharacters; },
                  .setOn = [&tools](bool on) { tools.setLineCharacters(on); },
                  .follows = Follows::Tools});

    using Match = FillMatch;
    const Choice<Match> matches[] = {
        {"fillWholeCellsAction", ToolCommands::tr("Fill Matches &Whole Cells"), Match::WholeCell},
        {"fillBackgroundsAction", ToolCommands::tr("Fill Matches Backgro&unds"), Match::Background},
        {"fillCharactersAction", ToolCommands::tr("Fill Matches Ch&aracters"), Match::Character},
    };
    // The fill match is part of the options, so its marks follow optionsChanged, as those of the
    // channels do.
    addChoice<Match>(
        commands, MenuPart::ToolsFill, matches, [&tools](Match m) { tools.setFillMatch(m); },
        [&tools] { return tools.options().fillMatch; });
    // Refreshes only the rows that follow the tools, which is why each row added here says
    // Follows::Tools; one without it would be passed over and could keep an old mark.
    const auto toolsChanged = [&commands] { commands.refresh(Follows::Tools); };
    // The marks read the current tool, the mirror and the options, so all three signals are
    // needed, and a change made outside the menu shows as well. With commands as the context
    // object, the connections end with the table, and the captured reference is not used after
    // that.
    QObject::connect(&tools, &ToolBox::currentChanged, &commands, toolsChanged);
    QObject::connect(&tools, &ToolBox::mirrorChanged, &commands, toolsChanged);
    QObject::connect(&tools, &ToolBox::optionsChanged, &commands, toolsChanged);
}

}  // namespace opaltint
