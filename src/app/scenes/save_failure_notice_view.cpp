#include "app/scenes/save_failure_notice_view.h"

#include "app/scenes/building_blocks.h"
#include "platform/engine.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "shell/save_failure_notice.h"

namespace cny::app {
namespace {

// Above every scene's canvases.
constexpr int kNoticeCanvasOrder = 1000;

}  // namespace

void AddSaveFailureNotice(Engine& engine) {
    GameObject& canvasObject = engine.CreateObject("SaveFailureNotice");
    canvasObject.AddComponent<widgets::Canvas>().sortingOrder = kNoticeCanvasOrder;
    engine.DontDestroyOnLoad(canvasObject);

    GameObject& banner = Element(engine, "Banner", canvasObject);
    PinFromTop(banner, 40, {980, 150});
    // Shown over play that goes on: the pointer reaches what lies below it.
    AddImage(banner, kDeep, 24).raycastTarget = false;
    widgets::Label& line = TextChild(engine, banner, "", 48, kGold);
    banner.SetActive(false);

    canvasObject.AddComponent<SaveFailureNotice>(
        SaveFailureNotice::Parts{.notice = banner, .noticeText = line});
}

}  // namespace cny::app
