// The engine's own parts as data: physics, world rendering and cameras, UI
// widgets, touch areas, animation and audio. They register here rather than
// beside their code so that the data layer alone links them in.
#include "engine/data/EngineParts.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPoseSprite.h"
#include "engine/anim/SpriteFrames.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AtlasFiles.h"
#include "engine/data/ComponentClass.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/ResourcePath.h"
#include "engine/device/AssetRoot.h"
#include "engine/input/TouchArea.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenGlide.h"
#include "engine/tween/TweenShake.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine::data {

namespace {

// Physics.
const EnumType<RigidbodyType2D> kBodyTypes("RigidbodyType2D", {{"Dynamic", RigidbodyType2D::Dynamic},
                                                               {"Kinematic", RigidbodyType2D::Kinematic},
                                                               {"Static", RigidbodyType2D::Static}});
// Each table pairs the text a file writes with a C++ enumerator, so the enum can be reordered
// without touching the data, while the text is part of the file format. Constants in one file are
// initialised from top to bottom, so the enum and record tables here are ready before the classes
// whose fields use them.
const EnumType<CapsuleDirection2D> kCapsuleDirections("CapsuleDirection2D",
                                                      {{"Vertical", CapsuleDirection2D::Vertical},
                                                       {"Horizontal", CapsuleDirection2D::Horizontal}});

// The key is what files write, the member pointer says where the value goes. Renaming the C++
// member stops the build, but renaming the key compiles and leaves existing files with a name that
// no longer matches. A key without a binding that a file leaves out writes nothing, so the
// component keeps its default.
const auto kRigidbody2D = ComponentClass<Rigidbody2D>("Rigidbody2D")
                              .field("bodyType", &Rigidbody2D::bodyType)
                              .field("gravityScale", &Rigidbody2D::gravityScale)
                              .field("mass", &Rigidbody2D::mass)
                              .flags("constraints", &Rigidbody2D::constraints,
                                     {{"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
                                      {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
                                      {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
                                      {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
                                      {"FreezeAll", RigidbodyConstraints2D::FreezeAll}});

// Adds the four fields the collider classes share and returns the typed builder, so the caller can
// chain its own. The pointers are to members of Collider2D and fit ComponentClass<C> only if C
// derives from it.
template <class C>
ComponentClass<C> collider(const char* name) {
    return ComponentClass<C>(name)
        .field("offset", &Collider2D::offset)
        .field("isTrigger", &Collider2D::isTrigger)
        .field("friction", &Collider2D::friction)
        .field("bounciness", &Collider2D::bounciness);
}
// Ends up with five keys: offset, isTrigger, friction and bounciness from collider(), then size.
const auto kBoxCollider2D = collider<BoxCollider2D>("BoxCollider2D").field("size", &BoxCollider2D::size);
const auto kCircleCollider2D =
    collider<CircleCollider2D>("CircleCollider2D").field("radius", &CircleCollider2D::radius);
const auto kPolygonCollider2D =
    collider<PolygonCollider2D>("PolygonCollider2D").field("points", &PolygonCollider2D::points);
const auto kCapsuleCollider2D = collider<CapsuleCollider2D>("CapsuleCollider2D")
                                    .field("size", &CapsuleCollider2D::size)
                                    .field("direction", &CapsuleCollider2D::direction);

// World rendering and cameras.
const auto kSpriteRenderer = ComponentClass<SpriteRenderer>("SpriteRenderer")
                                 .sprite("sprite", &SpriteRenderer::atlas, &SpriteRenderer::spriteName)
                                 .field("color", &SpriteRenderer::color)
                                 .field("flipX", &SpriteRenderer::flipX)
                                 .field("flipY", &SpriteRenderer::flipY)
                                 .field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
                                 .field("width", &SpriteRenderer::width)
                                 .field("height", &SpriteRenderer::height)
                                 .field("sortingLayerName", &Renderer::sortingLayerName)
                                 .field("sortingOrder", &Renderer::sortingOrder);

// A record is a plain value, not a component: it is read as the value of a field, here Camera's
// pixelRect.
const auto kPixelRect = RecordType<PixelRect>("PixelRect")
                            .field("x", &PixelRect::x)
                            .field("y", &PixelRect::y)
                            .field("width", &PixelRect::width)
                            .field("height", &PixelRect::height);
const auto kCamera = ComponentClass<Camera>("Camera")
                         .field("orthographicSize", &Camera::orthographicSize)
                         .field("depth", &Camera::depth)
                         .field("cullingMask", &Camera::cullingMask)
                         .field("clear", &Camera::clear)
                         .field("backgroundColor", &Camera::backgroundColor)
                         .field("pixelRect", &Camera::pixelRect)
                         .field("orthographic", &Camera::orthographic)
                         .field("nearClipPlane", &Camera::nearClipPlane)
                         .field("farClipPlane", &Camera::farClipPlane);
// Meshes are made by code (the water's quad); a template places the parts.
const auto kMeshFilter = ComponentClass<MeshFilter>("MeshFilter");
// Only sorting can be set from data. Both members are declared in Renderer, so they are the same
// ones that SpriteRenderer registers.
const auto kMeshRenderer = ComponentClass<MeshRenderer>("MeshRenderer")
                               .field("sortingLayerName", &Renderer::sortingLayerName)
                               .field("sortingOrder", &Renderer::sortingOrder);
// For a field that refers to another object the key does double duty: when the file gives neither
// a value nor a bind, bindByName() searches the component's subtree for an object of that name.
// Renaming such a key changes the file format and also which objects bind by themselves.
const auto kVirtualCamera = ComponentClass<VirtualCamera>("VirtualCamera")
                                .field("follow", &VirtualCamera::follow)
                                .field("confiner", &VirtualCamera::confiner)
                                .field("camera", &VirtualCamera::camera)
                                .field("followOffset", &VirtualCamera::followOffset);
const auto kCameraNoise = ComponentClass<CameraNoise>("CameraNoise")
                              .field("amplitudeGain", &CameraNoise::amplitudeGain)
                              .field("frequencyGain", &CameraNoise::frequencyGain)
                              .field("amplitude", &CameraNoise::amplitude)
                              .field("frequency", &CameraNoise::frequency);
const auto kConfinerPolygon =
    ComponentClass<ConfinerPolygon>("ConfinerPolygon").field("points", &ConfinerPolygon::points);

// UI.
const EnumType<Pivot> kPivots("Pivot", {{"TopLeft", Pivot::TopLeft},
                                        {"Top", Pivot::Top},
                                        {"TopRight", Pivot::TopRight},
                                        {"Left", Pivot::Left},
                                        {"Center", Pivot::Center},
                                        {"Right", Pivot::Right},
                                        {"BottomLeft", Pivot::BottomLeft},
                                        {"Bottom", Pivot::Bottom},
                                        {"BottomRight", Pivot::BottomRight}});
// An enumerator missing from a table has no text that a file could write for it, so a value added
// to the enum needs an entry here as well.
const EnumType<AspectRatioSource> kAspects("AspectRatioSource",
                                           {{"Free", AspectRatioSource::Free},
                                            {"BasedOnWidth", AspectRatioSource::BasedOnWidth},
                                            {"BasedOnHeight", AspectRatioSource::BasedOnHeight}});
const EnumType<UISprite::Type> kSpriteTypes("UISprite.Type", {{"Simple", UISprite::Type::Simple},
                                                              {"Sliced", UISprite::Type::Sliced},
                                                              {"Tiled", UISprite::Type::Tiled},
                                                              {"Filled", UISprite::Type::Filled}});
// The dotted name follows the nesting in C++. UISprite and UIProgressBar both have a nested
// FillDirection, and the short name alone would not tell the two apart.
const EnumType<UISprite::FillDirection> kSpriteFills("UISprite.FillDirection",
                                                     {{"Horizontal", UISprite::FillDirection::Horizontal},
                                                      {"Vertical", UISprite::FillDirection::Vertical},
                                                      {"Radial360", UISprite::FillDirection::Radial360}});
// The unflipped case is spelled "Nothing", while UIGrid.Sorting spells its empty case "None"; the
// text has to come from the matching table.
const EnumType<UISprite::Flip> kSpriteFlips("UISprite.Flip", {{"Nothing", UISprite::Flip::Nothing},
                                                              {"Horizontally", UISprite::Flip::Horizontally},
                                                              {"Vertically", UISprite::Flip::Vertically},
                                                              {"Both", UISprite::Flip::Both}});
const EnumType<UILabel::Overflow> kOverflows("UILabel.Overflow",
                                             {{"ShrinkContent", UILabel::Overflow::ShrinkContent},
                                              {"ClampContent", UILabel::Overflow::ClampContent},
                                              {"ResizeFreely", UILabel::Overflow::ResizeFreely},
                                              {"ResizeHeight", UILabel::Overflow::ResizeHeight}});
const EnumType<TextAlignment> kAlignments("TextAlignment", {{"Left", TextAlignment::Left},
                                                            {"Center", TextAlignment::Center},
                                                            {"Right", TextAlignment::Right}});
// "Horizontal" is an entry in four tables of this file: capsule direction, sprite fill, grid
// arrangement and scroll movement. Each table is tied to its own enum by the template argument, so
// changing the word in one leaves the others alone.
const EnumType<UIGrid::Arrangement> kArrangements("UIGrid.Arrangement",
                                                  {{"Horizontal", UIGrid::Arrangement::Horizontal},
                                                   {"Vertical", UIGrid::Arrangement::Vertical}});
const EnumType<UIGrid::Sorting> kSortings("UIGrid.Sorting", {{"None", UIGrid::Sorting::None},
                                                             {"Alphabetic", UIGrid::Sorting::Alphabetic}});
// No text here is also in the sprite's fill table, so a fillDirection cannot be copied from a
// sprite to a bar.
const EnumType<UIProgressBar::FillDirection> kBarFills(
    "UIProgressBar.FillDirection", {{"LeftToRight", UIProgressBar::FillDirection::LeftToRight},
                                    {"RightToLeft", UIProgressBar::FillDirection::RightToLeft},
                                    {"BottomToTop", UIProgressBar::FillDirection::BottomToTop},
                                    {"TopToBottom", UIProgressBar::FillDirection::TopToBottom}});
const EnumType<UIScrollView::Movement> kMovements("UIScrollView.Movement",
                                                  {{"Horizontal", UIScrollView::Movement::Horizontal},
                                                   {"Vertical", UIScrollView::Movement::Vertical},
                                                   {"Unrestricted", UIScrollView::Movement::Unrestricted}});

// Does for widgets what collider() does for colliders, with seven shared fields. UIWidget itself
// is registered through it, so W may be the base class or one derived from it. A field added here
// appears on UIWidget, UISprite and UILabel together, so its key must be unused in all three.
template <class W>
ComponentClass<W> widget(const char* name) {
    return ComponentClass<W>(name)
        .field("width", &UIWidget::width)
        .field("height", &UIWidget::height)
        .field("pivot", &UIWidget::pivot)
        .field("color", &UIWidget::color)
        .field("depth", &UIWidget::depth)
        .field("keepAspectRatio", &UIWidget::keepAspectRatio)
        .field("aspectRatio", &UIWidget::aspectRatio);
}

// Has no fields, yet the entry is needed: makeNode() creates a component through its registered
// class.
const auto kUIRoot = ComponentClass<UIRoot>("UIRoot");
// Not registered through widget(): depth is the panel's own member, and the sorting keys do not
// come from Renderer although they look alike. Each key writes its own member, so giving clipSize
// alone leaves clipping at its default.
const auto kUIPanel = ComponentClass<UIPanel>("UIPanel")
                          .field("alpha", &UIPanel::alpha)
                          .field("depth", &UIPanel::depth)
                          .field("useSortingOrder", &UIPanel::useSortingOrder)
                          .field("sortingOrder", &UIPanel::sortingOrder)
                          .field("sortingLayerName", &UIPanel::sortingLayerName)
                          .field("clipping", &UIPanel::clipping)
                          .field("clipCenter", &UIPanel::clipCenter)
                          .field("clipSize", &UIPanel::clipSize)
                          .field("clipOffset", &UIPanel::clipOffset);
const auto kUIWidget = widget<UIWidget>("UIWidget");
// sprite() takes one key and two members: atlas and sprite name are filled under "sprite", and
// neither has a key of its own. With the seven from widget() this makes thirteen keys.
const auto kUISprite = widget<UISprite>("UISprite")
                           .sprite("sprite", &UISprite::atlas, &UISprite::spriteName)
                           .field("type", &UISprite::type)
                           .field("fillDirection", &UISprite::fillDirection)
                           .field("fillAmount", &UISprite::fillAmount)
                           .field("invert", &UISprite::invert)
                           .field("flip", &UISprite::flip);
// Seventeen keys: seven from widget() and ten here. applyGradient is independent of the two
// gradient colours, so writing gradientTop does not set it.
const auto kUILabel = widget<UILabel>("UILabel")
                          .field("text", &UILabel::text)
                          .field("fontSize", &UILabel::fontSize)
                          .field("overflow", &UILabel::overflow)
                          .field("alignment", &UILabel::alignment)
                          .field("spacingY", &UILabel::spacingY)
                          .field("maxLineCount", &UILabel::maxLineCount)
                          .field("supportEncoding", &UILabel::supportEncoding)
                          .field("applyGradient", &UILabel::applyGradient)
                          .field("gradientTop", &UILabel::gradientTop)
                          .field("gradientBottom", &UILabel::gradientBottom);
const auto kUIButton = ComponentClass<UIButton>("UIButton")
                           .field("onClick", &UIButton::onClick)
                           .field("isEnabled", &UIButton::isEnabled);
// Registered without widget(), so a grid has no width, height or depth key, and its pivot is a
// member of its own.
const auto kUIGrid = ComponentClass<UIGrid>("UIGrid")
                         .field("arrangement", &UIGrid::arrangement)
                         .field("sorting", &UIGrid::sorting)
                         .field("pivot", &UIGrid::pivot)
                         .field("cellWidth", &UIGrid::cellWidth)
                         .field("cellHeight", &UIGrid::cellHeight)
                         .field("maxPerLine", &UIGrid::maxPerLine)
                         .field("hideInactive", &UIGrid::hideInactive);
// Shared by the progress bar and the slider. The members are those of UIProgressBar, so B has to
// be that class or derive from it.
template <class B>
ComponentClass<B> bar(const char* name) {
    return ComponentClass<B>(name)
        .field("value", &UIProgressBar::value)
        .field("foregroundWidget", &UIProgressBar::foregroundWidget)
        .field("fillDirection", &UIProgressBar::fillDirection)
        .field("numberOfSteps", &UIProgressBar::numberOfSteps)
        .field("onChange", &UIProgressBar::onChange);
}
const auto kUIProgressBar = bar<UIProgressBar>("UIProgressBar");
// Five keys from bar() and thumb make six.
const auto kUISlider = bar<UISlider>("UISlider").field("thumb", &UISlider::thumb);
const auto kUIScrollView = ComponentClass<UIScrollView>("UIScrollView")
                               .field("movement", &UIScrollView::movement)
                               .field("restrictWithinPanel", &UIScrollView::restrictWithinPanel)
                               .field("content", &UIScrollView::content);
const auto kUIDragScrollView =
    ComponentClass<UIDragScrollView>("UIDragScrollView").field("scrollView", &UIDragScrollView::scrollView);
// depth is TouchArea's own member, so a touch area on a widget's object does not take over the
// depth written for the widget.
const auto kTouchArea = ComponentClass<TouchArea>("TouchArea")
                            .field("center", &TouchArea::center)
                            .field("size", &TouchArea::size)
                            .field("depth", &TouchArea::depth);

const EnumType<TweenAlpha::Style> kTweenStyles("TweenAlpha.Style",
                                               {{"Once", TweenAlpha::Style::Once},
                                                {"Loop", TweenAlpha::Style::Loop},
                                                {"PingPong", TweenAlpha::Style::PingPong}});
const auto kTweenAlpha = ComponentClass<TweenAlpha>("TweenAlpha")
                             .field("from", &TweenAlpha::from)
                             .field("to", &TweenAlpha::to)
                             .field("duration", &TweenAlpha::duration)
                             .field("delay", &TweenAlpha::delay)
                             .field("style", &TweenAlpha::style)
                             .field("ignoreTimeScale", &TweenAlpha::ignoreTimeScale);
// The tweens differ in their keys: this one has no delay, ease or style, TweenGlide has delay and
// ease, and TweenAlpha has delay and style.
const auto kTweenShake = ComponentClass<TweenShake>("TweenShake")
                             .field("strength", &TweenShake::strength)
                             .field("duration", &TweenShake::duration)
                             .field("vibrato", &TweenShake::vibrato)
                             .field("ignoreTimeScale", &TweenShake::ignoreTimeScale);
// clang-format off
const EnumType<Ease> kEases("Ease", {
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce}
});
// clang-format on
const auto kTweenGlide = ComponentClass<TweenGlide>("TweenGlide")
                             .field("glidePosition", &TweenGlide::glidePosition)
                             .field("positionFrom", &TweenGlide::positionFrom)
                             .field("positionTo", &TweenGlide::positionTo)
                             .field("glideScale", &TweenGlide::glideScale)
                             .field("scaleFrom", &TweenGlide::scaleFrom)
                             .field("scaleTo", &TweenGlide::scaleTo)
                             .field("duration", &TweenGlide::duration)
                             .field("delay", &TweenGlide::delay)
                             .field("ease", &TweenGlide::ease)
                             .field("ignoreTimeScale", &TweenGlide::ignoreTimeScale);

// Animation and audio.

// A text naming an animation file, which must load.
template <class C>
auto animationFile(std::string C::*member) {
    // The member pointer is captured by value, so one helper serves both SkeletonAnimation and
    // SpriteFrameAnimator. In the check pass target is null and the work is to try the file; in
    // the build pass ctx.checking is false and the text is just stored.
    return [member](C* target, const Json& j, ReadContext& ctx) {
        // Settled before get_ref(), so that a wrong type is reported with its place in the data
        // and not as the JSON library's own exception. Null is refused as well.
        if (!j.is_string()) failType(j, "an animation file path", ctx);
        const std::string& path = j.get_ref<const std::string&>();
        // Trying the file is left to the check, which runs once per cached tree, so this reader
        // does not open it again for each object built. An empty text passes without a file.
        if (ctx.checking && !path.empty()) {
            if (std::string why = unsafeResourcePathReason(path); !why.empty())
                ctx.fail("unsafe path \"" + path + "\": " + why);
            // What the loader produced is thrown away here; just its message counts, and an empty
            // one means the file was accepted.
            if (std::string problem = checkOtherDataFile(ctx.library->assetRoot(), path); !problem.empty())
                ctx.fail(problem);
        }
        if (target) target->*member = path;
    };
}

// The path goes through custom() because a plain text field would accept a name with no file
// behind it.
const auto kSkeletonAnimation =
    ComponentClass<SkeletonAnimation>("SkeletonAnimation")
        .custom("skeletonDataPath", animationFile(&SkeletonAnimation::skeletonDataPath))
        .field("initialSkin", &SkeletonAnimation::initialSkin)
        .field("initialAnimation", &SkeletonAnimation::initialAnimation)
        .field("initialLoop", &SkeletonAnimation::initialLoop)
        .field("timeScale", &SkeletonAnimation::timeScale);
// sprite is a single member set with field(), not the atlas and name pair that sprite() fills on
// UISprite and SpriteRenderer.
const auto kSkeletonPose = RecordType<SkeletonPoseSprite::Pose>("SkeletonPoseSprite.Pose")
                               .field("skin", &SkeletonPoseSprite::Pose::skin)
                               .field("animation", &SkeletonPoseSprite::Pose::animation)
                               .field("sprite", &SkeletonPoseSprite::Pose::sprite);
const auto kSkeletonPoseSprite =
    ComponentClass<SkeletonPoseSprite>("SkeletonPoseSprite").field("poses", &SkeletonPoseSprite::poses);
// clip is a plain field here, unlike the key of the same name on AudioSource, which loads a sound
// while it is read.
const auto kSpriteFrameAnimator = ComponentClass<SpriteFrameAnimator>("SpriteFrameAnimator")
                                      .custom("framesPath", animationFile(&SpriteFrameAnimator::framesPath))
                                      .field("clip", &SpriteFrameAnimator::clip)
                                      .field("playOnEnable", &SpriteFrameAnimator::playOnEnable)
                                      .field("unscaledTime", &SpriteFrameAnimator::unscaledTime);

// The member holds a loaded sound, not its path, so the reader turns the text into a clip itself.
// It does so in both passes: the check finds a missing sound before anything is built, and the
// build asks for it again to store it.
const auto kAudioSource = ComponentClass<AudioSource>("AudioSource")
                              .custom("clip",
                                      [](AudioSource* target, const Json& j, ReadContext& ctx) {
                                          // Null means that no clip is given, and the member keeps
                                          // what it had. This stands before the type test, which
                                          // would refuse null.
                                          if (j.is_null()) return;
                                          if (!j.is_string()) failType(j, "a sound path", ctx);
                                          const std::string& path = j.get_ref<const std::string&>();
                                          if (std::string why = unsafeResourcePathReason(path); !why.empty())
                                              ctx.fail("unsafe sound path \"" + path + "\": " + why);
                                          auto clip = audio().loadClip(path);
                                          if (!clip) ctx.fail("no sound at \"" + path + "\"");
                                          // In the check pass there is no component, so the loaded
                                          // clip is dropped.
                                          if (target) target->clip = std::move(clip);
                                      })
                              .field("volume", &AudioSource::volume)
                              .field("loop", &AudioSource::loop)
                              .field("playOnAwake", &AudioSource::playOnAwake);

}  // namespace

// The body is empty because the call itself is what counts. The reference from DataLibrary's
// constructor makes the linker keep this file when the engine is a static library, and with it the
// constants above, whose initialisers register the parts. Their names are local to this file, so
// nothing outside can refer to them directly.
void linkEngineParts() {}

// Returns an empty text when the sprite is found. An unsafe atlas name is refused, then an atlas
// file decides if there is one, and atlases made in code are asked last, so a file hides a
// code-made atlas of the same name. For the atlas "hud" the file is "atlas/hud.json".
std::string atlasSpriteProblem(const std::string& assetRoot, std::string_view atlas,
                               std::string_view sprite) {
    std::string file = "atlas/" + std::string(atlas) + ".json";
    if (!isSafeResourcePath(atlas)) return "unsafe atlas name \"" + std::string(atlas) + "\"";
    // The bool says whether the file gave an answer, and problem says which: true with an empty
    // problem means the sprite is there.
    if (std::string problem; atlasFileSpriteProblem(assetRoot + "/" + file, atlas, sprite, problem))
        return problem;
    const Atlas& added = atlases().get(atlas);  // atlases made in code
    if (added.find(sprite)) return {};
    // An atlas without a single sprite counts as unknown. One that has sprites but not this one
    // gets the narrower message, so a mistyped sprite is told apart from a mistyped atlas.
    if (!added.sprites.empty())
        return "the atlas \"" + std::string(atlas) + "\" has no sprite \"" + std::string(sprite) + "\"";
    return "no atlas \"" + std::string(atlas) + "\" (looked for " + file + ")";
}

// Picks the loader by the file's name and returns an empty text when it accepts the contents:
// "hero.frames.json" goes to SpriteFrameSet and "hero.skeleton.json" to SkeletonData.
std::string checkOtherDataFile(const std::string& assetRoot, const std::string& file) {
    // Folder and ending are both needed, since an atlas has no special ending. The test comes
    // first, so "atlas/x.frames.json" is treated as an atlas.
    if (file.starts_with("atlas/") && file.ends_with(".json")) {
        std::string problem;
        // False means there was no file to judge; with true, problem holds the verdict and is
        // empty for a good atlas.
        return atlasFileProblem(assetRoot + "/" + file, file, problem) ? problem : "no file " + file;
    }
    std::optional<std::string> read = readFileText(assetRoot + "/" + file);
    // Comes before the endings are compared, so a missing file of an unknown kind reads "no file"
    // and not "no loader".
    if (!read) return "no file " + file;
    const std::string& text = *read;
    if (file.ends_with(".frames.json")) {
        auto r = SpriteFrameSet::parse(text, file);
        return r ? std::string() : r.error.describe();
    }
    if (file.ends_with(".skeleton.json")) {
        auto r = SkeletonData::parse(text, file);
        return r ? std::string() : r.error.describe();
    }
    // A readable file still fails here when its ending matches no kind above, "notes.json" for
    // example.
    return file + ": no loader knows this file";
}

}  // namespace engine::data
