#include "tools/tool_pages.h"

namespace mm::tools {

void install_tool_pages(const shell::EditorContext& /*context*/)
{
}

}  // namespace mm::tools
