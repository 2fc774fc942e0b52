#include "platform/widgets/draw_list_builder.h"

#include <algorithm>
#include <vector>

#include "platform/engine.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/world_renderer.h"

namespace cny::widgets {
namespace {

void CollectWorldRenderers(const GameObject& object, std::vector<const WorldRenderer*>& out) {
    if (!object.activeSelf()) {
        return;
    }
    for (const WorldRenderer* renderer : object.GetComponents<WorldRenderer>()) {
        if (renderer->enabled()) {
            out.push_back(renderer);
        }
    }
    for (const GameObject* child : object.Children()) {
        CollectWorldRenderers(*child, out);
    }
}

void AppendWorld(const Engine& engine, const Camera& camera, DrawList& list) {
    std::vector<const WorldRenderer*> renderers;
    for (const GameObject* root : engine.RootObjects()) {
        CollectWorldRenderers(*root, renderers);
    }
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const WorldRenderer* a, const WorldRenderer* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    for (const WorldRenderer* renderer : renderers) {
        renderer->AppendTo(list, camera);
    }
}

}  // namespace

void BuildDrawList(const Engine& engine, DrawList& list) {
    list.Clear();
    UpdateAllCanvases(engine);
    const Camera* camera = Camera::Main(engine);
    list.clearColor = camera ? camera->backgroundColor : Color::Black();
    if (camera) {
        AppendWorld(engine, *camera, list);
    }
    VisitGraphicsInDrawOrder(engine,
                             [&list](Graphic& graphic, const std::optional<ScreenRect>& clip) {
                                 graphic.AppendTo(list, clip);
                             });
}

}  // namespace cny::widgets
