#include "platform/widgets/draw_list_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture_layer.h"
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

// The box a placement's rectangle sweeps at any rotation about its pivot: what it can cover.
ScreenRect Reach(const Placement& placement) {
    if (placement.rotationDegrees == 0.0f) {
        return placement.rect;
    }
    float radius = 0.0f;
    for (const glm::vec2 corner : {placement.rect.min, placement.rect.max(),
                                   placement.rect.min + glm::vec2(placement.rect.size.x, 0.0f),
                                   placement.rect.min + glm::vec2(0.0f, placement.rect.size.y)}) {
        radius = std::max(radius, glm::length(corner - placement.pivot));
    }
    return {placement.pivot - glm::vec2(radius), glm::vec2(2.0f * radius)};
}

bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

// Whether a command can show anything in the view. Text may spill past its box, so its box
// counts with its own size again on every side, and text without a box of its own always does.
bool MayShow(const DrawCommand& command, const ScreenRect& view) {
    return std::visit(
        [&view](const auto& element) {
            ScreenRect reach = Reach(element.placement);
            if constexpr (std::is_same_v<std::decay_t<decltype(element)>, DrawText>) {
                if (reach.size.x <= 0.0f || reach.size.y <= 0.0f) {
                    return true;
                }
                reach = {reach.min - reach.size, reach.size * 3.0f};
            }
            return Overlaps(reach, view) && (!element.clip || Overlaps(*element.clip, view));
        },
        command);
}

// The layers met so far this frame, each with its picture in the list.
class LayerPictures {
public:
    explicit LayerPictures(DrawList& list) : list_(list) {}

    void Add(const PictureLayer& layer, const Graphic& graphic) {
        const auto [index, placement] = EntryOf(layer);
        scratch_.Clear();
        graphic.AppendTo(scratch_, std::nullopt);
        for (DrawCommand& command : scratch_.commands) {
            auto& image = std::get<DrawImage>(command);
            image.placement = InLayer(image.placement, placement);
            list_.layers[index].commands.push_back(std::move(image));
        }
    }

private:
    struct Entry {
        const PictureLayer* layer;
        std::size_t index;
        Placement placement;
    };

    // The layer's entry; its picture goes into the list where its first image would have been.
    std::pair<std::size_t, Placement> EntryOf(const PictureLayer& layer) {
        for (const Entry& entry : entries_) {
            if (entry.layer == &layer) {
                return {entry.index, entry.placement};
            }
        }
        const Placement placement = layer.ScreenPlacement();
        DrawImage picture;
        picture.placement = placement;
        picture.picture = layer.PictureName();
        list_.commands.emplace_back(picture);
        list_.layers.push_back({picture.picture, glm::ceil(placement.rect.size), {}});
        entries_.push_back({&layer, list_.layers.size() - 1, placement});
        return {entries_.back().index, placement};
    }

    DrawList& list_;
    DrawList scratch_;
    std::vector<Entry> entries_;
};

}  // namespace

void BuildDrawList(const Engine& engine, DrawList& list) {
    list.Clear();
    UpdateAllCanvases(engine);
    const Camera* camera = Camera::Main(engine);
    list.clearColor = camera ? camera->backgroundColor : Color::Black();
    if (camera) {
        AppendWorld(engine, *camera, list);
    }
    // What lies wholly outside the view is left out, so a screen parked off an edge costs
    // nothing, and one that slides in has its texts and pictures prepared as they come into view.
    const ScreenRect view{glm::vec2(0.0f), engine.input().ScreenSize()};
    LayerPictures layers(list);
    VisitGraphicsInDrawOrder(
        engine, [&list, &layers, &view](Graphic& graphic, const std::optional<ScreenRect>& clip) {
            if (const PictureLayer* layer = PictureLayer::Holding(graphic, clip)) {
                layers.Add(*layer, graphic);
                return;
            }
            const std::size_t first = list.commands.size();
            graphic.AppendTo(list, clip);
            list.commands.erase(
                std::remove_if(
                    list.commands.begin() + static_cast<std::ptrdiff_t>(first), list.commands.end(),
                    [&view](const DrawCommand& command) { return !MayShow(command, view); }),
                list.commands.end());
        });
}

}  // namespace cny::widgets
