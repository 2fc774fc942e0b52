// The category wheel: slices and icons around the wheel, turning to the category to play, the
// questions and starts handed over by name, the final victory screen, and a wheel that has run
// out of categories.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "quiz/category_wheel.h"
#include "quiz/quiz_types.h"
#include "quiz_scene.h"

namespace {

using Brisvale::BVLCategorySelector;
using Brisvale::CategorySlice;
using Brisvale::Types::Category;
using Brisvale::Types::Question;
using cny::GameObject;
using quiz_testing::AddEndScreen;
using quiz_testing::AddLabel;
using quiz_testing::AddPanel;

// Stands in for the controller, connected as a scene connects it, and writes down what arrives.
class ControllerStandIn final : public cny::Component {
public:
    // Reduces a list to one line holding the question texts in order, such as "questions C0a C0b",
    // so that a test can compare both what arrived and when.
    void SetQuestions(const std::vector<Question>& setValue) {
        messages.push_back(QuestionsMessage(setValue));
    }
    void StartGame() { messages.push_back("start"); }

    // How a question list arrives in `messages`.
    static std::string QuestionsMessage(const std::vector<Question>& questions) {
        std::string entry = "questions";
        for (const Question& question : questions) {
            entry += " " + question.question;
        }
        return entry;
    }

    // One list for both kinds of message, so the order of questions and starts shows in it.
    std::vector<std::string> messages;
};

// Expected entries go through the same formatting as received ones, so a difference can only come
// from the questions themselves.
std::string QuestionsMessage(const Category& category) {
    return ControllerStandIn::QuestionsMessage(category.Questions());
}

// The question file a scene would author for `questions` (whole bonuses and times).
std::string QuestionFileOf(const std::vector<Question>& questions) {
    // Texts go in without escaping, so question and answer texts must not contain markup
    // characters such as < or &. The casts drop any fraction of a bonus or time.
    std::string text = "<quiz>";
    for (const Question& question : questions) {
        text += "<record><Question>" + question.question + "</Question><Bonus>" +
                std::to_string(static_cast<int>(question.bonus)) + "</Bonus><Time>" +
                std::to_string(static_cast<int>(question.time)) + "</Time><Answers>";
        for (const Brisvale::Types::Answer& answer : question.answers) {
            text += std::string("<Answer correct=\"") + (answer.isCorrect ? "True" : "False") +
                    "\">" + answer.answer + "</Answer>";
        }
        text += "</Answers></record>";
    }
    return text + "</quiz>";
}

constexpr float kIconDistance = 220.0f;  // from the slice's centre, straight up

// Each flag removes something the selector can be without. Without wheel, the root gets another
// name and the selector is given no wheel objects; without templateSlice there is nothing to copy
// slices from; without spin the root has no Animation.
struct WheelParts {
    int categories = 3;
    bool wheel = true;
    bool templateSlice = true;
    bool spin = true;
    int questionsPerCategory = 2;
};

// Plain pointers into the built scene, which this struct does not own. A further Build replaces
// them all, so pointers a test took from an earlier scene must not be used after it.
struct WheelObjects {
    GameObject* root = nullptr;   // "CategoryWheel", carrying the selector
    GameObject* wheel = nullptr;  // "WheelHolder/Wheel"
    GameObject* templateSlice = nullptr;
    BVLCategorySelector* selector = nullptr;
    std::vector<Category*> categories;  // authored order
};

// Serves as the prefab's build function. The fill, name and icon are created first because
// CategorySlice takes pointers to them.
void BuildTemplateSlice(GameObject& slice) {
    cny::Engine& e = slice.engine();
    cny::widgets::EnsureRectTransform(slice).SetSizeDelta({600.0f, 600.0f});
    GameObject& fill = AddPanel(e, "Slice", &slice);
    // Anchored from corner to corner with no size of its own, so the fill covers the whole 600 by
    // 600 slice.
    fill.GetComponent<cny::widgets::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    fill.GetComponent<cny::widgets::RectTransform>()->SetSizeDelta({0, 0});
    auto& disc = fill.AddComponent<cny::widgets::Image>();
    // With a radial fill, fillAmount decides how much of the disc is drawn: a third of it makes a
    // 120 degree slice.
    disc.fillMethod = cny::widgets::FillMethod::Radial360;
    auto& name = AddLabel(e, "Text", slice);
    GameObject& icon = AddPanel(e, "Icon", &slice);
    // Placed off the slice's centre, so that turning the icon about the wheel's centre moves it,
    // which the slice test measures.
    icon.GetComponent<cny::widgets::RectTransform>()->SetAnchoredPosition({0.0f, kIconDistance});
    icon.AddComponent<cny::widgets::Image>();
    slice.AddComponent<CategorySlice>(
        CategorySlice::Parts{.fill = &disc, .name = &name, .icon = &icon});
}

// The wheel screen, a root canvas, and the authored categories, each importing questions of its
// own; `selector` adds to the wheel's parts.
WheelObjects BuildWheelScreen(cny::Engine& e, const WheelParts& parts,
                              BVLCategorySelector::Parts selector = {.randomize = false}) {
    WheelObjects built;
    GameObject& holder = e.CreateObject("Categories");
    for (int i = 0; i < parts.categories; ++i) {
        const std::string n = std::to_string(i);
        // Name, icon and colour all depend on i, so a slice that took its looks from the wrong
        // category would be noticed.
        auto& category =
            e.CreateObject("Category" + n, &holder)
                .AddComponent<Category>(Category::Parts{
                    .categoryName = "Name" + n,
                    .categoryIcon = "Images/icon" + n,
                    .categoryColor = cny::Color{0.1f * static_cast<float>(i), 0.5f, 0.25f, 1.0f}});
        std::vector<Question> questions;
        for (int q = 0; q < parts.questionsPerCategory; ++q) {
            // The questions are named after their category and position: C0a and C0b in the first,
            // C1a and C1b in the second. Their bonuses are 100 and 200, whole numbers that survive
            // the trip through the question file.
            questions.push_back(quiz_testing::MakeQuestion("C" + n + static_cast<char>('a' + q),
                                                           100.0f * static_cast<float>(q + 1)));
        }
        // The categories are filled through the same XML import a scene uses. The size check
        // catches records that were dropped without an error.
        EXPECT_EQ(category.LoadXml(QuestionFileOf(questions)).error(), "");
        EXPECT_EQ(category.Questions().size(), questions.size());
        built.categories.push_back(&category);
    }

    // Even without a wheel the root and its selector exist, so tests can show that the selector
    // copes with the missing parts.
    built.root = &AddPanel(e, parts.wheel ? "CategoryWheel" : "SomethingElse", nullptr);
    built.root->AddComponent<cny::widgets::Canvas>();
    if (parts.spin) {
        auto spin = std::make_shared<cny::AnimationClip>("Spin");
        // The clip turns WheelHolder, one level above Wheel. The turn towards the chosen category
        // is set on Wheel itself, so the two add up on screen and neither overwrites the other.
        spin->SetRotationKeys({{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 360}}}, "WheelHolder");
        auto& animation = built.root->AddComponent<cny::Animation>();
        // Nothing starts the spin by itself here; that it plays at all is the selector's doing.
        animation.playAutomatically = false;
        animation.SetClip(spin);
    }
    auto& chosen = AddLabel(e, "ChosenCategory", *built.root);
    GameObject& wheelHolder = AddPanel(e, "WheelHolder", built.root);
    built.wheel = &AddPanel(e, "Wheel", &wheelHolder);
    if (parts.templateSlice) {
        // The template becomes the wheel's child 0. The slices copied from it follow, so category
        // i is found at child i + 1.
        built.templateSlice = &e.CreateFromPrefab("Category", BuildTemplateSlice, built.wheel);
    }
    // The caller's settings are kept, and only the pointers into this scene are filled in, which
    // is why the parts come in by value.
    selector.categories = built.categories;
    if (parts.wheel) {
        selector.categoryWheelObject = built.root;
        selector.wheel = built.wheel;
        selector.chosenCategory = &chosen;
    }
    if (built.templateSlice != nullptr) {
        selector.categoryObject = built.templateSlice->GetComponent<cny::widgets::RectTransform>();
    }
    // Added last, when everything its parts point to exists.
    built.selector = &built.root->AddComponent<BVLCategorySelector>(std::move(selector));
    return built;
}

float Turn(float degrees) {
    // fmod keeps the sign of its argument, so a negative rest is lifted by a full turn: -120
    // becomes 240.
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0.0f ? turned + 360.0f : turned;
}
// Degrees between two directions, whichever way round is shorter.
float AngleBetween(float a, float b) {
    // Handles the step from 360 to 0: for 350 and 10 the difference is 340, and the shorter way
    // round is 20.
    const float difference = Turn(a - b);
    return std::min(difference, 360.0f - difference);
}
float ScreenRotation(const GameObject& object) {
    return object.transform().EulerAngles().z;
}
// The direction from `centre` to the object, counter-clockwise from the screen's right.
float DirectionFrom(const glm::vec3& centre, const GameObject& object) {
    // Straight up from the centre gives 90. The result lies between -180 and 180, so compare it
    // through AngleBetween and not directly.
    const glm::vec3 offset = object.transform().Position() - centre;
    return std::atan2(offset.y, offset.x) * 180.0f / 3.14159265f;
}

// The wheel on the quiz scenes' headless engine, with a stand-in for the controller.
class Wheel : public quiz_testing::QuizScene {
protected:
    // `selector`: the wheel's settings.
    void Build(const WheelParts& parts = {},
               const BVLCategorySelector::Parts& selector = {.randomize = false}) {
        runner->BuildScene("CS_Wheel", [this, parts, selector](cny::Engine& e) {
            built = BuildWheelScreen(e, parts, selector);
            GameObject& controllerObject = e.CreateObject("GameController");
            controllerObject.SetTag("GameController");
            standIn = &controllerObject.AddComponent<ControllerStandIn>();
            built.selector->OnSetQuestions.AddListener(
                [this](const std::vector<Question>& questions) {
                    standIn->SetQuestions(questions);
                });
            built.selector->OnStartGame.AddListener([this] { standIn->StartGame(); });
        });
    }
    BVLCategorySelector& Selector() const { return *built.selector; }
    // The wheel screen comes back, as after a category's victory screen.
    void ShowWheelAgain() {
        // Only a change from inactive to active counts as showing the wheel, hence off first.
        // Showing it sends the current category's questions and turns the wheel to its slice.
        built.root->SetActive(false);
        built.root->SetActive(true);
    }

    WheelObjects built;
    ControllerStandIn* standIn = nullptr;
};

TEST_F(Wheel, SlicesAndIconsGoRoundTheWheelInWholeDegrees) {
    struct Case {
        int categories;
        float sliceAngle;
        std::vector<float> slices;  // degrees counter-clockwise
        std::vector<float> icons;
    };
    // The slice angle is cut to whole degrees: 360 / 7 is 51.43, so slices start every 51 degrees.
    // An icon sits half a slice angle further on: the last of seven starts at 306 and has its icon
    // at 306 + 25.5 = 331.5.
    const Case cases[] = {
        {3, 120.0f, {0, 120, 240}, {60, 180, 300}},
        // Each slice fills a seventh (about 51.43 degrees): neighbours overlap a little.
        {7,
         51.0f,
         {0, 51, 102, 153, 204, 255, 306},
         {25.5f, 76.5f, 127.5f, 178.5f, 229.5f, 280.5f, 331.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.categories);
        // At rest: the spin would add its own turn.
        Build({.categories = c.categories, .spin = false});
        runner->Step();

        EXPECT_FLOAT_EQ(Selector().SliceSize(), 1.0f / static_cast<float>(c.categories));
        EXPECT_EQ(Selector().SliceAngle(), c.sliceAngle);
        // The template only serves as the model for the copies and is switched off, but it stays
        // in the wheel, hence the extra child counted below.
        EXPECT_FALSE(built.templateSlice->activeSelf());
        ASSERT_EQ(built.wheel->ChildCount(), static_cast<std::size_t>(c.categories) + 1);
        const glm::vec3 centre = built.root->transform().Position();
        // Off the origin, so an icon turned about the wrong point lands elsewhere.
        ASSERT_GT(glm::length(centre), 100.0f);
        const glm::vec3 sliceCentre = built.templateSlice->transform().Position();
        const GameObject& templateIcon = *built.templateSlice->FindChild("Icon");
        // Distance and direction are measured on the template instead of taken from kIconDistance,
        // so the comparison holds for screen positions at whatever scale the canvas has.
        const float iconDistance = glm::length(templateIcon.transform().Position() - centre);
        const float iconStart = DirectionFrom(centre, templateIcon);
        for (int i = 0; i < c.categories; ++i) {
            SCOPED_TRACE(i);
            const Category& category = *built.categories[i];
            GameObject* slice = category.CategoryObject();
            ASSERT_NE(slice, nullptr);
            EXPECT_EQ(slice, &built.wheel->Child(i + 1));
            EXPECT_TRUE(slice->ActiveInHierarchy());
            EXPECT_NEAR(AngleBetween(ScreenRotation(*slice), c.slices[i]), 0.0f, 1e-3f);
            // All slices share one centre and differ only in rotation; a slice that was also
            // shifted would break the ring.
            EXPECT_NEAR(glm::length(slice->transform().Position() - sliceCentre), 0.0f, 1e-3f);
            EXPECT_EQ(slice->GetComponent<cny::widgets::RectTransform>()->SizeDelta(),
                      glm::vec2(600.0f, 600.0f));

            const auto& fill = *slice->FindChild("Slice")->GetComponent<cny::widgets::Image>();
            EXPECT_EQ(fill.GetColor(), category.CategoryColor());
            // The fill uses the exact share of the circle, not the whole-degree angle the slices
            // are placed by.
            EXPECT_FLOAT_EQ(fill.fillAmount, 1.0f / static_cast<float>(c.categories));
            EXPECT_EQ(slice->FindChild("Text")->GetComponent<cny::widgets::Label>()->text(),
                      category.CategoryName());

            // In the middle of its slice: turned about the wheel's centre, not its own.
            const GameObject& icon = *slice->FindChild("Icon");
            EXPECT_EQ(icon.GetComponent<cny::widgets::Image>()->picture, category.CategoryIcon());
            EXPECT_NEAR(AngleBetween(ScreenRotation(icon), c.icons[i]), 0.0f, 1e-3f);
            // Position and rotation are checked separately, since an icon turned about its own
            // centre would have the right rotation but would still be at the template's place.
            EXPECT_NEAR(AngleBetween(DirectionFrom(centre, icon), iconStart + c.icons[i]), 0.0f,
                        1e-2f);
            EXPECT_NEAR(glm::length(icon.transform().Position() - centre), iconDistance, 1e-2f);
        }
    }
}

TEST_F(Wheel, TheChosenCategoryIsNamedOnceTheWheelStops) {
    Build({.categories = 3});
    runner->Step();
    GameObject& chosen = *built.root->FindChild("ChosenCategory");
    EXPECT_FALSE(Shown(&chosen)) << "named only when the spin has stopped";
    // The spin clip lasts one second, so this runs past its end.
    runner->RunSeconds(1.5);
    EXPECT_TRUE(Shown(&chosen));
    // Reads "This round: Name0".
    EXPECT_EQ(TextOf(&chosen, ""), "本輪：Name0");

    // Starting moves the selector on to the next category. Showing the wheel again then spins it
    // anew, and the name has to vanish until that spin ends too.
    Selector().StartGame();
    ShowWheelAgain();
    runner->Step();
    EXPECT_FALSE(Shown(&chosen));
    runner->RunSeconds(1.5);
    EXPECT_EQ(TextOf(&chosen, ""), "本輪：Name1");
}

TEST_F(Wheel, SliceNamesReadUprightWhileAndAfterTheWheelTurns) {
    Build({.categories = 3});
    // The times add up: the checks fall at 0.3 and 0.8 seconds, both during the one-second spin,
    // and at 1.8 seconds, after it. To read upright, a name has to cancel the turns of its slice,
    // the wheel and the holder together.
    for (const double seconds : {0.3, 0.5, 1.0}) {
        runner->RunSeconds(seconds);
        for (const Category* category : built.categories) {
            const GameObject& name = *category->CategoryObject()->FindChild("Text");
            EXPECT_NEAR(AngleBetween(ScreenRotation(name), 0.0f), 0.0f, 1e-2f)
                << category->CategoryName() << " after " << seconds;
        }
    }
}

TEST_F(Wheel, WithoutShufflingTheCategoriesArePlayedInAuthoredOrder) {
    Build({.categories = 3}, {.randomize = false, .categoriesToVictory = 3});
    runner->Step();
    // This is Wheel and not its holder, so its local angle shows the turn to the category without
    // the spin that is playing at the same time.
    GameObject& turned = *built.wheel;

    // The first category's questions arrive when the scene starts, before anything is chosen.
    std::vector<std::string> expected = {QuestionsMessage(*built.categories[0])};
    EXPECT_EQ(standIn->messages, expected);
    EXPECT_TRUE(built.root->GetComponent<cny::Animation>()->IsPlaying("Spin"));

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The wheel turns back by one slice angle for each category played, which brings slice i
        // to where slice 0 was: 0, -120, then -240 degrees.
        EXPECT_NEAR(AngleBetween(turned.transform().LocalEulerAngles().z, -120.0f * i), 0.0f,
                    1e-3f);
        // One start does four things: it sends the start message, hides the played slice, marks
        // the category used and moves the index on. The new questions are not sent yet; they wait
        // until the wheel is shown again.
        Selector().StartGame();
        expected.push_back("start");
        EXPECT_FALSE(built.categories[i]->CategoryObject()->activeSelf());
        EXPECT_TRUE(built.categories[i]->AlreadyUsed());
        EXPECT_EQ(Selector().CurrentCategory(), i + 1);
        if (i < 2) {
            // A category counts as used when it is started, not when its questions are handed
            // over.
            EXPECT_FALSE(built.categories[i + 1]->AlreadyUsed());
            ShowWheelAgain();
            expected.push_back(QuestionsMessage(*built.categories[i + 1]));
        }
        EXPECT_EQ(standIn->messages, expected);
    }
}

// SetCategory sends the questions of the index it is given but leaves the current category alone.
// With 2 given while 0 is current, the third category's questions go out, yet the wheel stays at 0
// degrees and the start marks the first category used.
TEST_F(Wheel, ByNameTheQuestionsFollowTheValueAndTheTurnTheCurrentCategory) {
    Build({.categories = 3});
    runner->Step();
    // Drops the message from the scene start, so that only what the calls by name cause is
    // compared.
    standIn->messages.clear();

    // SendMessage reports how many receivers took the message; 1 shows that the selector answers
    // to the name.
    EXPECT_EQ(built.root->SendMessage("SetCategory", std::int32_t{2}), 1);
    EXPECT_NEAR(AngleBetween(built.wheel->transform().LocalEulerAngles().z, 0.0f), 0.0f, 1e-3f);
    EXPECT_EQ(built.root->SendMessage("StartGame"), 1);

    const std::vector<std::string> expected = {QuestionsMessage(*built.categories[2]), "start"};
    EXPECT_EQ(standIn->messages, expected);
    EXPECT_TRUE(built.categories[0]->AlreadyUsed());
    EXPECT_FALSE(built.categories[2]->AlreadyUsed());
}

TEST_F(Wheel, ShuffledCategoriesAreBuiltAndPlayedInTheirNewOrder) {
    Build({.categories = 7}, {.randomize = true});
    runner->Step();

    std::vector<Category*> shuffled = Selector().Categories();
    std::vector<Category*> sorted = shuffled;
    // Sorting both lists of pointers compares them as sets: the shuffle may neither lose nor
    // repeat a category.
    std::sort(sorted.begin(), sorted.end());
    std::vector<Category*> authored = built.categories;
    std::sort(authored.begin(), authored.end());
    EXPECT_EQ(sorted, authored);
    // Seven categories have 5040 possible orders, so a shuffle is unlikely to come out as the
    // authored one; with three it would do so one time in six.
    EXPECT_NE(shuffled, built.categories);
    for (std::size_t i = 0; i < shuffled.size(); ++i) {
        // The slices follow the shuffled order, so the turn worked out from a category's index
        // still ends on its own slice.
        EXPECT_EQ(shuffled[i]->CategoryObject(), &built.wheel->Child(i + 1)) << i;
    }
    // The first activation, before scene start, sends nothing; scene start sends the first of the
    // new order.
    const std::vector<std::string> expected = {QuestionsMessage(*shuffled[0])};
    EXPECT_EQ(standIn->messages, expected);
}

// The two missing parts differ in effect. Without the wheel the selector stays silent; without
// only the template it builds no slices but still hands over the questions.
TEST_F(Wheel, WithoutTheWheelNothingIsSentOnShowing) {
    struct Case {
        WheelParts parts;
        bool questionsSent;
    };
    const Case cases[] = {
        {{.wheel = false}, false},
        {{.templateSlice = false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questionsSent);
        Build(c.parts);
        runner->Step();
        ShowWheelAgain();

        EXPECT_EQ(Selector().SliceAngle(), 0.0f);
        for (const Category* category : built.categories) {
            EXPECT_EQ(category->CategoryObject(), nullptr);
        }
        const std::vector<std::string> none;
        // One message for the scene start and one for showing the wheel again. Both carry the
        // first category, since no start has moved the index on.
        const std::vector<std::string> twice(2, QuestionsMessage(*built.categories[0]));
        EXPECT_EQ(standIn->messages, c.questionsSent ? twice : none);
    }
}

TEST_F(Wheel, AWheelWithNoCategoryLeftSendsNothing) {
    // More categories to victory than the wheel holds.
    Build({.categories = 2}, {.randomize = false, .categoriesToVictory = 3});
    runner->Step();
    Selector().StartGame();
    ShowWheelAgain();
    Selector().StartGame();
    standIn->messages.clear();

    // Captured only from here on, so the log holds what the exhausted wheel writes and nothing
    // from the regular rounds.
    cny::LogCapture log;
    ShowWheelAgain();
    Selector().StartGame();

    EXPECT_TRUE(standIn->messages.empty());
    // A start with nothing left must not move the index further. The two warnings below come one
    // from showing the wheel and one from the start.
    EXPECT_EQ(Selector().CurrentCategory(), 2);
    const auto warnings = log.Texts(cny::LogLevel::Warning);
    const std::string warning =
        "The category wheel has no category 2: it holds 2; categoriesToVictory must not exceed "
        "that.";
    EXPECT_EQ(warnings, std::vector<std::string>(2, warning));
}

TEST_F(Wheel, AWheelWithoutCategoriesBuildsNothing) {
    // Set up before the scene is built, because the warning can be written as early as the build
    // or the first frame.
    cny::LogCapture log;
    Build({.categories = 0});
    runner->Step();

    EXPECT_EQ(Selector().SliceAngle(), 0.0f);
    // The one child is the template, which is switched off even when there is nothing to copy it
    // for.
    EXPECT_EQ(built.wheel->ChildCount(), 1u);
    EXPECT_FALSE(built.templateSlice->activeSelf());
    EXPECT_TRUE(standIn->messages.empty());
    EXPECT_TRUE(log.Contains(cny::LogLevel::Warning,
                             "The category wheel has no category 0: it holds 0; "
                             "categoriesToVictory must not exceed that."));
}

// The wheel driving the real quiz controller: each category's one question asked in turn, the
// scene's own victory screen after the first two and the final one after the third.
struct WheelWithController : quiz_testing::QuizScene {
    WheelObjects built;
    GameObject* finalVictory = nullptr;

    void BuildWithWheel() {
        Build({.startCanvas = true});
        cny::Engine::ConstructionScope scope(*engine);
        const Brisvale::EndScreen screen =
            AddEndScreen(*engine, "FinalVictory", *engine->Find("Canvas"), true, true);
        finalVictory = screen.screen;
        // Hidden until the last category is won; the test watches for it being shown.
        finalVictory->SetActive(false);
        // The selector is given the controller as well as the final screen and sound, because it
        // has to replace the controller's own victory screen and sound for the last category.
        built = BuildWheelScreen(*engine, {.categories = 3, .questionsPerCategory = 1},
                                 {.randomize = false,
                                  .categoriesToVictory = 3,
                                  .victoryCanvas = screen,
                                  .soundVictory = quiz_testing::Sound("final-victory"),
                                  .gameController = controller});
        // Connected before the first frame, in which the first category's questions are sent to
        // the controller.
        built.selector->OnSetQuestions.AddListener([this](const std::vector<Question>& questions) {
            controller->SetQuestions(questions);
        });
        built.selector->OnStartGame.AddListener([this] { controller->StartGame(); });
    }
    // The start button: the wheel screen goes, the category's game begins.
    void StartCategory() {
        built.selector->StartGame();
        built.root->SetActive(false);
    }
    // The question asked; empty when none was. The timer, not askingQuestion, marks a question
    // on screen: askingQuestion stays set from the end of the list on.
    std::string PlayToTheEnd(const GameObject& endScreen) {
        if (!runner->RunUntil([this] { return controller->TimerRunning(); }, 120)) {
            return {};
        }
        // Read before answering, since continuing leaves the question behind.
        std::string asked = Asked().question;
        AnswerRight();
        Continue();
        // Each category holds a single question, so one right answer finishes the list and the end
        // screen must follow.
        EXPECT_TRUE(runner->RunUntil([&endScreen] { return Shown(&endScreen); }, 120));
        return asked;
    }
};

TEST_F(WheelWithController, ThreeCategoriesEndOnTheFinalVictoryScreen) {
    BuildWithWheel();
    runner->Step();

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Category& category = *built.categories[i];
        // The questions are already with the controller before the start: for the first category
        // from the scene start, for the later ones from the wheel being shown at the end of the
        // previous round.
        ASSERT_EQ(controller->Questions().size(), 1u);
        EXPECT_EQ(controller->Questions()[0].question, category.Questions()[0].question);

        StartCategory();
        const bool last = i == 2;
        // The final screen and sound are in place as soon as the third category starts, before its
        // question is played, and the first two rounds still have the scene's own.
        EXPECT_EQ(controller->VictoryCanvas().screen, last ? finalVictory : victoryCanvas);
        EXPECT_EQ(controller->SoundVictory()->name(), last ? "final-victory" : "victory");
        EXPECT_EQ(PlayToTheEnd(last ? *finalVictory : *victoryCanvas),
                  category.Questions()[0].question);
        EXPECT_EQ(Shown(finalVictory), last);
        EXPECT_EQ(TimesPlayed("final-victory"), last ? 1 : 0);
        // The ordinary victory sound has played 1, 2 and again 2 times after the three rounds: the
        // last round plays the final sound in its place, not in addition.
        EXPECT_EQ(TimesPlayed("victory"), last ? 2 : i + 1);

        // The scene's own victory screen leads back to the wheel.
        victoryCanvas->SetActive(false);
        if (!last) {
            built.root->SetActive(true);
        }
    }
}

}  // namespace
