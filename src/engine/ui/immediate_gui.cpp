/*
 * Runs an ImGui context for each surface and replays its output as the game's own triangles. A
 * late update feeds the pointer, opens a frame, lets the listeners of OnGui make their calls, then
 * renders and measures the windows; Draw later reads the draw data that this left behind. ImGui
 * works on one current context at a time, so OnLateUpdate and Draw each select their own first.
 * ImGui counts y down from the top while the node counts it up, so positions are flipped on the
 * way in and out.
 */
#include "engine/ui/immediate_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/text/font.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace lk {

LK_COMPONENT(ImmediateGui);

namespace {

// ImGui's own sizes suit a font of 13 pixels.
constexpr float kStyleScale = 2;

Vec2 ToVec(ImVec2 point) { return {point.x, point.y}; }

}  // namespace

// The game's two fonts in one atlas, shared by the surfaces that exist.
struct ImmediateGui::Fonts {
    ImFontAtlas atlas;
    Asset<Texture> texture;

    static std::shared_ptr<Fonts> Shared() {
        // Being weak, this lets the atlas go with the last surface; the next surface builds it
        // anew.
        static std::weak_ptr<Fonts> sShared;
        const std::shared_ptr<Fonts> fonts = sShared.expired() ? std::make_shared<Fonts>() : sShared.lock();
        sShared = fonts;
        return fonts;
    }

    Fonts() {
        // The atlas does not own these bytes and reads them while it builds the picture, so both
        // strings must outlive the call to GetTexDataAsRGBA32.
        std::string latin = Read(Font::kLatinFile), chinese = Read(Font::kChineseFile);
        Add(latin);
        Add(chinese);
        unsigned char* rgba = nullptr;
        int width = 0, height = 0;
        atlas.GetTexDataAsRGBA32(&rgba, &width, &height);
        texture = Texture::FromPixels({width, height, {rgba, rgba + width * height * 4}}, "immediate-mode glyphs");
        atlas.ClearTexData();
    }

    static std::string Read(std::string_view path) {
        const std::optional<AssetFile> file = Resources::FindInStore(Strings::ToLower(path));
        if (!file) throw std::runtime_error("The font " + std::string(path) + " is missing");
        return file->Read();
    }

    void Add(std::string& bytes) {
        static constexpr ImWchar kEveryCharacter[] = {0x20, 0xFFEF, 0};
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;
        // The first font stands alone, and the second merges into it, so one ImGui font serves
        // both scripts.
        config.MergeMode = !atlas.Fonts.empty();
        config.OversampleH = 1;
        atlas.AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), kFontSize, &config, kEveryCharacter);
    }
};

ImmediateGui::~ImmediateGui() {
    // Runs before the members are released, so the shared atlas outlives the context that uses it.
    if (mContext) ImGui::DestroyContext(mContext);
}

void ImmediateGui::CreateContext() {
    mFonts = Fonts::Shared();
    mContext = ImGui::CreateContext(&mFonts->atlas);
    ImGui::SetCurrentContext(mContext);
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().DeltaTime = Time::kDelta;
    // Allows draw commands with a vertex offset, which Draw adds to each index.
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::GetStyle().ScaleAllSizes(kStyleScale);
    ImGui::GetStyle().AntiAliasedLinesUseTex = false;
    SetRaycastTarget(true);
}

void ImmediateGui::OnLateUpdate() {
    // No context is made until somebody listens. Once there is one, frames go on without
    // listeners, so that old windows disappear.
    if (!mContext && !OnGui.HasHandlers()) return;
    if (!mContext) CreateContext();
    ImGui::SetCurrentContext(mContext);
    ImGui::GetIO().DisplaySize = {node->Size().x, node->Size().y};
    FeedPointer();
    ImGui::NewFrame();
    OnGui.Raise();
    // A listener that threw has left its windows open.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    ImGui::Render();
    MeasureWindows();
}

void ImmediateGui::FeedPointer() {
    if (Input::PointerWentDown()) {
        const Ref<Node> hit = EventSystem::HitTest(Input::PointerPosition());
        // Settled when the press begins and kept until the next one: a drag may leave the surface
        // without losing its grip, and a press that began on another node stays out of ImGui.
        mOwnsPress = !hit || hit == node;
    }
    const Ref<Camera> camera = CameraOf(*node);
    const std::optional<Vec2> point = camera ? ScreenToLocal(*node, Input::PointerPosition(), *camera) : std::nullopt;
    if (!point) return;
    const Rect rect = node->LocalRect();
    // In a 200 by 100 rectangle centred on the origin, the local point (0, 0) becomes (100, 50),
    // and the upper left corner (-100, 50) becomes (0, 0).
    ImGui::GetIO().MousePos = {point->x - rect.x, rect.Max().y - point->y};
    ImGui::GetIO().MouseDown[0] = mOwnsPress && Input::IsPointerHeld();
}

void ImmediateGui::MeasureWindows() {
    // Starts inside out, so that the first window sets the box. If it is still inverted at the
    // end, the area is empty.
    ImRect covered(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (const ImGuiWindow* window : mContext->Windows) {
        if (window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs))
            covered.Add(window->Rect());
    }
    mWindowsArea =
        covered.IsInverted() ? Rect{} : Rect::Between(ToLocal(ToVec(covered.Min)), ToLocal(ToVec(covered.Max)));
}

Vec2 ImmediateGui::ToLocal(Vec2 guiPoint) const {
    const Rect rect = node->LocalRect();
    return {rect.x + guiPoint.x, rect.Max().y - guiPoint.y};
}

void ImmediateGui::Draw(DrawList& list, const CanvasState& state) {
    if (!mContext) return;
    ImGui::SetCurrentContext(mContext);
    const ImDrawData* drawn = ImGui::GetDrawData();
    if (!drawn) return;

    std::vector<FlatVertex> corners;
    for (const ImDrawList* layer : std::span(drawn->CmdLists, drawn->CmdListsCount)) {
        for (const ImDrawCmd& command : layer->CmdBuffer) {
            corners.clear();
            // Expands the indices into separate corners, three to a triangle, as AddTriangles
            // takes no indices here.
            for (const ImDrawIdx index : std::span(layer->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = layer->VtxBuffer.Data[command.VtxOffset + index];
                const ImVec4 tint = ImGui::ColorConvertU32ToFloat4(vertex.col);
                corners.push_back({Vec3(ToLocal(ToVec(vertex.pos)), 0),
                                   {vertex.uv.x, 1 - vertex.uv.y},
                                   {tint.x, tint.y, tint.z, tint.w}});
            }
            Place(corners, state);
            const ImVec4 clip = command.ClipRect;
            FlatStyle style = StyleFor(mFonts->texture.get(), state);
            // Each command brings its own clip rectangle, which takes the place of the one in the
            // style.
            style.clip =
                ScreenRect(*node, Rect::Between(ToLocal({clip.x, clip.y}), ToLocal({clip.z, clip.w})), *state.camera);
            list.AddTriangles(style, corners);
        }
    }
}

}  // namespace lk
