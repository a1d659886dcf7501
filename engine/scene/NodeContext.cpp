/*
 * Holds a plain pointer to the installed context, without owning it, and answers with null or an
 * empty size when none is set.
 */
#include "engine/scene/NodeContext.h"

namespace engine {

namespace {
NodeContext* g_context = nullptr;
}  // namespace

NodeContext* NodeContext::current() {
    return g_context;
}

void NodeContext::install(NodeContext* context) {
    g_context = context;
}

Assets* contextAssets() {
    return g_context ? &g_context->assets() : nullptr;
}

Size contextVisibleSize() {
    return g_context ? g_context->visibleSize() : Size();
}

}  // namespace engine
