#include "engine/render/device/painter.h"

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

void SetAttribute(Attribute attribute, int components, size_t stride, size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

template <class Items>
void Upload(GLenum target, const DeviceName& buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

template <class Items>
void BindKept(GLenum target, DeviceName& buffer, const Items& items) {
    if (buffer) return glBindBuffer(target, buffer);
    buffer = Gl::Make<glGenBuffers, glDeleteBuffers>();
    Upload(target, buffer, items, GL_STATIC_DRAW);
}

}  // namespace

Painter::Painter(Rect viewport)
    : mViewport(viewport),
      mStream(Gl::Make<glGenBuffers, glDeleteBuffers>()),
      mFlatLayout(Gl::Make<glGenVertexArrays, glDeleteVertexArrays>()),
      mMeshLayout(Gl::Make<glGenVertexArrays, glDeleteVertexArrays>()) {
    const glm::ivec4 area(viewport.Min(), viewport.Size());
    glViewport(area.x, area.y, area.z, area.w);
    glEnable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);

    using Vertex = DrawList::BatchVertex;
    glBindVertexArray(mFlatLayout);
    glBindBuffer(GL_ARRAY_BUFFER, mStream);
    SetAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(kExtra, 2, sizeof(Vertex), offsetof(Vertex, extra));
    SetAttribute(kColor, 4, sizeof(Vertex), offsetof(Vertex, color), GL_UNSIGNED_BYTE);
}

void Painter::Clear(Color color) const {
    Clip(std::nullopt);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::Paint(const Camera& camera) {
    mView = camera.View();
    const DrawList list = ListWhatIsSeen(camera);
    const auto usesDepth = [](const DrawList::Command& command) {
        const auto* batch = std::get_if<DrawList::Batch>(&command);
        return !batch || batch->style.depthTest;
    };
    if (std::ranges::any_of(list.Commands(), usesDepth)) Paint(DrawList::ClearDepth{}, list.ViewProjection());
    Paint(list);
}

void Painter::Paint(const DrawList& list) {
    for (const DrawList::Command& command : list.Commands()) {
        std::visit([&](const auto& each) { Paint(each, list.ViewProjection()); }, command);
    }
}

void Painter::Paint(DrawList::ClearDepth, const Mat4&) const {
    Clip(std::nullopt);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Painter::Paint(const DrawList::Batch& batch, const Mat4& viewProjection) {
    const Material& material = batch.style.material ? *batch.style.material : kPlain;
    Program::For(material, batch.distanceField ? Pass::DistanceField : Pass::Flat)
        .Use(material, batch.style.texture, viewProjection);
    Clip(batch.style.clip);
    Switch(GL_DEPTH_TEST, batch.style.depthTest);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto count = static_cast<GLsizei>(batch.vertices.size());
    glBindVertexArray(mFlatLayout);
    Upload(GL_ARRAY_BUFFER, mStream, batch.vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
    ++mDrawCalls;
    mTriangles += count / 3;
}

void Painter::Paint(const DrawList::Model& model, const Mat4& viewProjection) {
    const float handedness = glm::determinant(glm::mat3(model.placement));
    if (handedness == 0) return;
    const Mat4 toClip = viewProjection * model.placement;
    const glm::mat3 normalsToView = glm::inverseTranspose(glm::mat3(mView * model.placement));
    BindVertices(model);
    Clip(std::nullopt);
    glEnable(GL_DEPTH_TEST);
    glFrontFace(handedness > 0 ? GL_CCW : GL_CW);

    for (size_t i = 0; i < std::min(model.materials.size(), model.mesh->parts.size()); ++i) {
        if (!model.materials[i]) continue;
        const Material& material = *model.materials[i];
        const Program& program = Program::For(material, Pass::Mesh);
        program.Use(material, nullptr, toClip);
        program.SetNormalsToView(normalsToView);
        glDepthMask(material.IsOpaque());
        Switch(GL_BLEND, !material.IsOpaque());
        glBlendFunc(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        Switch(GL_CULL_FACE, !material.twoSided);
        glCullFace(GL_BACK);
        DrawPart(model.mesh->parts[i]);

        // The outline is the inside of a slightly grown copy.
        if (material.outline <= 0) continue;
        const Program& outline = Program::For(material, Pass::Outline);
        outline.Use(material, nullptr, toClip);
        outline.SetOutline(material.outline, mViewport.height);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        DrawPart(model.mesh->parts[i]);
    }
}

void Painter::BindVertices(const DrawList::Model& model) const {
    const Mesh& mesh = *model.mesh;
    glBindVertexArray(mMeshLayout);
    BindKept(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer, mesh.indices);
    if (model.vertices.empty()) {
        BindKept(GL_ARRAY_BUFFER, mesh.vertexBuffer, mesh.vertices);
    } else {
        Upload(GL_ARRAY_BUFFER, mStream, model.vertices, GL_STREAM_DRAW);
    }
    SetAttribute(kPosition, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(kUv, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetAttribute(kColor, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetAttribute(kNormal, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(kHull, 3, sizeof(MeshVertex), offsetof(MeshVertex, hull));
}

void Painter::DrawPart(const Mesh::Part& part) {
    const auto count = static_cast<GLsizei>(part.indexCount);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(part.firstIndex * sizeof(std::uint32_t)));
    ++mDrawCalls;
    mTriangles += count / 3;
}

void Painter::Clip(const std::optional<Rect>& screenArea) const {
    Rect area = mViewport;
    if (screenArea) {
        const auto toPixels = [&](Vec2 point) { return mViewport.Min() + point / Screen::Size() * mViewport.Size(); };
        area = area.Intersection(Rect::Between(toPixels(screenArea->Min()), toPixels(screenArea->Max())));
    }
    const glm::ivec2 min(glm::round(area.Min())), size = glm::max(glm::ivec2(glm::round(area.Max())) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace lk
