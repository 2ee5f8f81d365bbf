/*
 * Carries out draw commands with OpenGL, through one overload of Paint for each kind. The
 * constructor sets up the viewport and vertex layouts; after that each drawing command sets its
 * own program, clip, depth and blend state, because the command before it may have left them
 * otherwise. Vertices and indices that are used once pass through two shared buffers, refilled for
 * each draw. Triangles are counted as they are sent, and once enough have gathered the work so far
 * is handed to the device behind a fence.
 */
#include "engine/render/device/painter.h"

#include <utility>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/device/gl.h"
#include "engine/render/device/program.h"
#include "engine/render/draw_order.h"

namespace lk {

namespace {

const Material kPlain;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call and records it in the
// bound layout, so both must be bound first. GL_TRUE turns bytes into fractions, 255 into 1.0, and
// means nothing for floats.
void SetAttribute(Attribute attribute, int components, size_t stride, size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

// Gives the buffer a new store each time, so earlier draws can still read the old one. The buffer
// stays bound, which BindVertices needs for its SetAttribute calls.
template <class Items>
void Upload(GLenum target, const DeviceName& buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

DeviceName MakeBuffer() { return Gl::Make<glGenBuffers, glDeleteBuffers>(); }

DeviceName MakeLayout() { return Gl::Make<glGenVertexArrays, glDeleteVertexArrays>(); }

// The part of a picture last handed to the device, which may still be drawing it. One painter paints at a time.
GLsync gLastPart = nullptr;

void ForgetLastPart() {
    if (gLastPart) glDeleteSync(std::exchange(gLastPart, nullptr));
}

// In the order in which they are drawn, with repeats.
std::vector<Texture*> TexturesOf(const DrawList& list) {
    std::vector<Texture*> textures;
    const auto add = [&](const Material* material) {
        if (material) textures.push_back(material->MainTexture().get());
    };
    for (const DrawList::Command& command : list.Commands()) {
        if (const auto* batch = std::get_if<DrawList::Batch>(&command)) {
            // A batch's own texture goes before its material's, as in Program::Use.
            batch->style.texture ? textures.push_back(batch->style.texture) : add(batch->style.material);
        } else if (const auto* surface = std::get_if<DrawList::Surface>(&command)) {
            for (const auto& part : surface->parts) add(part.material);
        }
    }
    return textures;
}

}  // namespace

Painter::Painter(Rect viewport, float pixelsPerPoint)
    : mViewport(viewport),
      mPixelsPerPoint(pixelsPerPoint),
      mStream(MakeBuffer()),
      mIndexStream(MakeBuffer()),
      mFlatLayout(MakeLayout()),
      mMeshLayout(MakeLayout()),
      mOutlineLayout(MakeLayout()) {
    const glm::ivec4 area(viewport.Min(), viewport.Size());
    glViewport(area.x, area.y, area.z, area.w);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);

    using Vertex = DrawList::BatchVertex;
    // The layout remembers mStream, so painting a batch only binds the layout and refills the
    // stream. mMeshLayout is left to BindVertices, as its buffer changes from model to model.
    glBindVertexArray(mFlatLayout);
    glBindBuffer(GL_ARRAY_BUFFER, mStream);
    SetAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(kExtra, 2, sizeof(Vertex), offsetof(Vertex, extra));
    SetAttribute(kColor, 4, sizeof(Vertex), offsetof(Vertex, color), GL_UNSIGNED_BYTE);

    using OutlineVertex = DrawList::Outline::Vertex;
    // GL_ARRAY_BUFFER is not part of a layout, so mStream is still bound here.
    glBindVertexArray(mOutlineLayout);
    SetAttribute(kPosition, 4, sizeof(OutlineVertex), offsetof(OutlineVertex, place));
    SetAttribute(kUv, 2, sizeof(OutlineVertex), offsetof(OutlineVertex, uv));
}

Painter::~Painter() { ForgetLastPart(); }

void Painter::Clear(Color color) const {
    // glClear heeds the scissor box and not the viewport; without this it would fill whatever area
    // was clipped last.
    Clip(std::nullopt);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::Paint(const Camera& camera) { Paint(camera, ListWhatIsSeen(camera, mViewport.height)); }

void Painter::Paint(const Camera& camera, const DrawList& list) {
    mView = camera.View();
    const auto usesDepth = [](const DrawList::Command& command) {
        const auto* batch = std::get_if<DrawList::Batch>(&command);
        return !batch || batch->style.depthTest;
    };
    // Only a list of flat batches without a depth test can do without the clear; anything else
    // would be tested against depths left by an earlier picture.
    if (std::ranges::any_of(list.Commands(), usesDepth)) Paint(DrawList::ClearDepth{}, list.ViewProjection());
    Paint(list);
}

// Surfaces take their normals' view from mView, which is the last camera's, or the identity if
// there was none.
void Painter::Paint(const DrawList& list) {
    Texture::PrepareAhead(TexturesOf(list), mPixelsPerPoint);
    for (const DrawList::Command& command : list.Commands()) {
        std::visit([&](const auto& each) { Paint(each, list.ViewProjection()); }, command);
        if (mTriangles - mTrianglesHandedOver >= kTrianglesAPart) HandOver();
    }
}

// A timeout of 0 asks whether the fence has been passed and does not wait. If it has not, the
// count stays as it is, so Paint asks again after the next command.
void Painter::HandOver() {
    // While the device is still drawing the last part, this one grows instead: each part waiting to be drawn holds
    // memory of its own.
    if (gLastPart && glClientWaitSync(gLastPart, 0, 0) == GL_TIMEOUT_EXPIRED) return;
    ForgetLastPart();
    // The fence goes in before the flush, so that it is sent along with the part it closes.
    gLastPart = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    mTrianglesHandedOver = mTriangles;
}

void Painter::Paint(DrawList::ClearDepth, const Mat4&) const {
    Clip(std::nullopt);
    // glClear leaves the depth alone while its mask is off, and every batch turns it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Painter::Paint(const DrawList::Batch& batch, const Mat4& viewProjection) {
    const Material& material = batch.style.material ? *batch.style.material : kPlain;
    Program::For(material, batch.distanceField ? Pass::DistanceField : Pass::Flat)
        .Use(material, batch.style.texture, viewProjection, mPixelsPerPoint);
    Clip(batch.style.clip);
    Switch(GL_DEPTH_TEST, batch.style.depthTest);
    glDepthMask(GL_FALSE);
    Switch(GL_BLEND, blends);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto count = static_cast<GLsizei>(batch.vertices.size());
    glBindVertexArray(mFlatLayout);
    Upload(GL_ARRAY_BUFFER, mStream, batch.vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
    ++mDrawCalls;
    mTriangles += count / 3;
}

void Painter::Paint(const DrawList::Surface& surface, const Mat4& viewProjection) {
    const Mat4& placement = surface.model.placement;
    // The inverse transpose keeps normals at right angles to an unevenly scaled surface: at twice
    // the width, (1, 1, 0) becomes (0.5, 1, 0). The shader restores the length.
    const glm::mat3 normalsToView = glm::inverseTranspose(glm::mat3(mView * placement));
    BindVertices(surface.model);
    Clip(std::nullopt);
    glEnable(GL_DEPTH_TEST);
    // A mirroring placement has a negative determinant and reverses the winding. Swapping the
    // front face keeps gl_FrontFacing, by which the shader turns normals, true for the same side.
    glFrontFace(glm::determinant(glm::mat3(placement)) > 0 ? GL_CCW : GL_CW);

    for (const auto& [material, indices] : surface.parts) {
        const Program& program = Program::For(*material, Pass::Mesh);
        program.Use(*material, nullptr, viewProjection * placement, mPixelsPerPoint);
        // This sets a uniform of the current program, so it has to follow Use.
        program.SetNormalsToView(normalsToView);
        glDepthMask(material->IsOpaque());
        Switch(GL_BLEND, !material->IsOpaque());
        glBlendFunc(GL_ONE, material->blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        DrawIndexed(indices);
    }
}

void Painter::Paint(const DrawList::Outline& outline, const Mat4&) {
    const Material& material = outline.cutout ? *outline.cutout : kPlain;
    Program::For(material, marksOutlines ? Pass::MarkedOutline : Pass::Outline)
        .Use(material, nullptr, Mat4(1), mPixelsPerPoint);
    Clip(std::nullopt);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Blended, an alpha of 0 would leave the alpha that is already there, and the mark would be
    // lost.
    glDisable(GL_BLEND);
    if (marksOutlines) MarkOutline(outline);
    glBindVertexArray(mOutlineLayout);
    Upload(GL_ARRAY_BUFFER, mStream, outline.vertices, GL_STREAM_DRAW);
    DrawIndexed(outline.indices);
}

// A model's own vertices go through the stream for this draw; otherwise the mesh's are uploaded
// once, into a buffer that the mesh keeps. The attributes are set each time because the layout
// still points at the previous model's buffer.
void Painter::BindVertices(const DrawList::Model& model) const {
    const Mesh& mesh = *model.mesh;
    glBindVertexArray(mMeshLayout);
    if (!model.vertices.empty()) {
        Upload(GL_ARRAY_BUFFER, mStream, model.vertices, GL_STREAM_DRAW);
    } else if (mesh.vertexBuffer) {
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    } else {
        Upload(GL_ARRAY_BUFFER, mesh.vertexBuffer = MakeBuffer(), mesh.vertices, GL_STATIC_DRAW);
    }
    SetAttribute(kPosition, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(kUv, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetAttribute(kColor, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetAttribute(kNormal, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
}

void Painter::DrawIndexed(std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    const auto count = static_cast<GLsizei>(indices.size());
    // The index buffer's binding belongs to the bound layout, so callers bind theirs first.
    Upload(GL_ELEMENT_ARRAY_BUFFER, mIndexStream, indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++mDrawCalls;
    mTriangles += count / 3;
}

void Painter::MarkOutline(const DrawList::Outline& outline) {
    // Nearer than this to the eye, a corner may be drawn anywhere.
    constexpr float kNearest = 1e-6f;
    mCorners.resize(outline.vertices.size());
    for (size_t i = 0; i < outline.vertices.size(); ++i) {
        const Vec4& place = outline.vertices[i].place;
        // Written this way round so that a w that is not a number is caught too. One such corner
        // marks the whole viewport in place of the outline's triangles, none of which has been
        // noted yet.
        if (!(place.w >= kNearest)) {
            mMarkedOutlines.push_back(mViewport);
            return;
        }
        // Dividing by w gives -1 to 1 across the viewport: 0.5, in one that starts at 0 and is 800
        // wide, lands at (0.5 + 1) / 2 * 800 = 600.
        mCorners[i] = mViewport.Min() + (Vec2(place) / place.w + 1.0f) / 2.0f * mViewport.Size();
    }
    const std::vector<std::uint32_t>& indices = outline.indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = mCorners[indices[i]], b = mCorners[indices[i + 1]], c = mCorners[indices[i + 2]];
        mMarkedOutlines.push_back(Rect::Between(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))));
    }
}

void Painter::Clip(const std::optional<Rect>& screenArea) const {
    Rect area = mViewport;
    if (screenArea) {
        const auto toPixels = [&](Vec2 point) { return mViewport.Min() + point / Screen::Size() * mViewport.Size(); };
        area = area.Intersection(Rect::Between(toPixels(screenArea->Min()), toPixels(screenArea->Max())));
    }
    // The edges are rounded, not the size, so that areas sharing an edge neither overlap nor leave
    // a gap: 10.4 to 20.6 becomes 10 to 21, 11 wide. glScissor refuses a negative size, hence the
    // 0.
    const glm::ivec2 min(glm::round(area.Min())), size = glm::max(glm::ivec2(glm::round(area.Max())) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace lk
