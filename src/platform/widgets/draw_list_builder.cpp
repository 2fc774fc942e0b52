#include "platform/widgets/draw_list_builder.h"

#include <algorithm>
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
    LayerPictures layers(list);
    VisitGraphicsInDrawOrder(
        engine, [&list, &layers](Graphic& graphic, const std::optional<ScreenRect>& clip) {
            if (const PictureLayer* layer = PictureLayer::Holding(graphic, clip)) {
                layers.Add(*layer, graphic);
            } else {
                graphic.AppendTo(list, clip);
            }
        });
}

}  // namespace cny::widgets
