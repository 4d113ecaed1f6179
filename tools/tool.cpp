// The tool interface; its signals need a translation unit for moc.
#include "tools/tool.h"
