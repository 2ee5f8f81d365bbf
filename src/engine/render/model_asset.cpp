/*
 * Reads binary glTF in two ways. ModelAsset::Decode gives the heavy data, which is meshes with
 * their materials and animation clips, while DescribeModel gives the tree of nodes as JSON whose
 * renderers name those meshes by path and number. The two must agree on the numbering of meshes
 * and on the mirrored z axis, which applies to vertices, bind poses, key frames and node
 * placements alike. Content that cannot be used ends in a ContentError.
 */
#include "engine/render/model_asset.h"

#include <cstring>

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

namespace lk {

namespace {

using Property = AnimationTrack::Property;

// glTF's z runs towards the viewer. Mirroring both the model and the view leaves the triangles' winding as it is.
constexpr Vec4 kMirrorPoint{1, 1, -1, 1};
// In the order x, y, z, w. Mirroring z reverses turns about x and y and leaves those about z: a
// turn that took y towards z now takes y towards -z.
constexpr Vec4 kMirrorRotation{-1, -1, 1, 1};

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::Model model;
    std::string error, warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size()))) {
        // Only the library's error text is passed on; its warnings are dropped.
        throw ContentError("not a model: " + error);
    }
    return model;
}

// Copies the bytes, since a number in the file's data need not be aligned for its type. A
// normalized integer is divided by its type's largest value, so byte 51 becomes 51 / 255 = 0.2.
template <class T>
float ReadAs(const unsigned char* at, bool normalized) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return static_cast<float>(value) /
           (normalized && std::is_integral_v<T> ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

// Everything becomes a float, so that one reader serves positions, weights, indices and times.
// Signed integers end in the error.
float ReadNumber(const unsigned char* at, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(at, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(at, false);
        default: throw ContentError("a model holds numbers of an unknown kind");
    }
}

// An accessor's elements, padded with ones. A matrix gives its four columns.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = model.accessors.at(index);
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& data = model.buffers.at(view.buffer).data;
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType), stride = accessor.ByteStride(view);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // Count and start are first compared with the size by themselves, so that huge values are
    // refused before they enter the sum. The last element needs only its own bytes and not a full
    // stride: 3 elements of 12 bytes at stride 16 need 2 * 16 + 12 = 44. An empty accessor is
    // refused too, so callers get at least one element.
    if (stride <= 0 || accessor.count == 0 || std::max(accessor.count, start) > data.size() ||
        start + (accessor.count - 1) * stride + components * size > data.size()) {
        throw ContentError("a model's data is cut short");
    }

    // Rounds up to whole vectors: 3 components take one, and the 16 of a matrix take four.
    const size_t vectorsEach = (components + 3) / 4;
    std::vector<Vec4> values(accessor.count * vectorsEach, Vec4(1));
    for (size_t i = 0; i < accessor.count; ++i) {
        for (int c = 0; c < components; ++c) {
            // Component 13 of a matrix lands in vector 3 at place 1, which is the y of its last
            // column.
            values[i * vectorsEach + c / 4][c % 4] = ReadNumber(&data[start + i * stride + c * size], accessor);
        }
    }
    return values;
}

float LinearToScreen(double linear) {
    // The sRGB curve, straight near black and a power above it: 0.5 becomes about 0.735.
    return static_cast<float>(linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

// The look comes from the material's extras, and from glTF's own fields only the name and the base
// colour are used. A missing extra reads as empty text or 0.
Asset<Material> ReadMaterial(const tinygltf::Material& stored) {
    const tinygltf::Value& extras = stored.extras;
    const auto text = [&](const char* key) { return extras.Has(key) ? extras.Get(key).Get<std::string>() : ""; };
    const auto number = [&](const char* key) {
        if (!extras.Has(key)) return 0.0;
        // A flag may be stored as a boolean or as a number; true counts as 1.
        return extras.Get(key).IsBool() ? extras.Get(key).Get<bool>() : extras.Get(key).GetNumberAsDouble();
    };

    const std::string shader = text("shader"), texture = text("texture");
    std::string blend = text("blend");
    // The names in Blend begin with a capital, so "cutout" is turned into "Cutout" before it is
    // looked up. Empty or unknown names end up as Opaque.
    if (!blend.empty()) blend[0] = static_cast<char>(std::toupper(blend[0]));
    const Asset<Material> material = Material::Create(shader.empty() ? Shader::Toon() : Shader::Find(shader));
    material->name = stored.name;
    material->blend = ParseEnum<Blend>(blend).value_or(Blend::Opaque);
    material->outline = static_cast<float>(number("outline"));
    material->twoSided = number("twoSided") != 0;
    const std::vector<double>& base = stored.pbrMetallicRoughness.baseColorFactor;
    // glTF stores the base colour as linear light, so red, green and blue are converted; alpha is
    // not a colour and stays as it is.
    material->SetColor(Material::kBaseColor, {LinearToScreen(base.at(0)), LinearToScreen(base.at(1)),
                                              LinearToScreen(base.at(2)), static_cast<float>(base.at(3))});
    if (!texture.empty()) material->SetMainTexture(Resources::Resolve<Texture>(texture));

    // A shader or texture that is named but not found stops the import, and the message carries
    // its name.
    if (!material->shader) throw ContentError("no shader " + shader);
    if (!texture.empty() && !material->MainTexture()) throw ContentError("no texture " + texture);
    return material;
}

// Appends one primitive to the mesh as a part of its own. The mesh's bindPoses must be filled in
// before, because they decide whether bone weights are read.
void AddPrimitive(Mesh& mesh, const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                  Asset<Material> material) {
    const std::vector<Vec4> positions = ReadAccessor(model, primitive.attributes.at("POSITION"));
    // Gives exactly one value for each position: a missing attribute is the fallback throughout, a
    // short one is filled up with it, and a long one is cut.
    const auto attribute = [&](const char* name, Vec4 fallback) {
        const auto found = primitive.attributes.find(name);
        std::vector<Vec4> values =
            found == primitive.attributes.end() ? std::vector<Vec4>{} : ReadAccessor(model, found->second);
        values.resize(positions.size(), fallback);
        return values;
    };
    // The fallback normal is mirrored below like any other and ends up as (0, 0, -1), the default
    // of MeshVertex.
    const auto normals = attribute("NORMAL", {0, 0, 1, 0}), uvs = attribute("TEXCOORD_0", Vec4(0)),
               colors = attribute("COLOR_0", Vec4(1));
    const auto joints = attribute("JOINTS_0", Vec4(0)), weights = attribute("WEIGHTS_0", {1, 0, 0, 0});

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        // Position and normal are mirrored in z. glTF counts v from the top of the picture, so v
        // is turned over: 0.25 becomes 0.75.
        mesh.vertices.push_back({.position = positions[i] * kMirrorPoint,
                                 .normal = normals[i] * kMirrorPoint,
                                 .uv = {uvs[i].x, 1 - uvs[i].y},
                                 .color = {colors[i].r, colors[i].g, colors[i].b, colors[i].a}});
        // A rigid mesh keeps `skin` empty; a skinned one gets an entry for each vertex, in step
        // with `vertices`.
        if (mesh.bindPoses.empty()) continue;
        BoneWeights& skin = mesh.skin.emplace_back();
        for (int k = 0; k < 4; ++k) {
            // Written as a negation so that NaN is refused as well. The limit of 256 is there
            // because bone numbers are stored in a byte.
            if (!(joints[i][k] >= 0 && joints[i][k] < std::min<float>(mesh.bindPoses.size(), 256))) {
                throw ContentError("a vertex names a bone that is not there");
            }
            skin.bones[k] = static_cast<std::uint8_t>(joints[i][k]);
            skin.weights[k] = weights[i][k];
        }
    }

    const std::vector<Vec4> indices = ReadAccessor(model, primitive.indices);
    mesh.parts.push_back({static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size()),
                          std::move(material)});
    for (const Vec4& index : indices) {
        // Checked against this primitive's own vertices, since its indices count from 0.
        if (!(index.x >= 0 && index.x < static_cast<float>(positions.size()))) {
            throw ContentError("a triangle names a vertex that is not there");
        }
        // Moves the index past the vertices of earlier primitives: after 24 of them, index 3
        // becomes 27.
        mesh.indices.push_back(first + static_cast<std::uint32_t>(index.x));
    }
}

// Of the skin with which some node shows that mesh; none for a rigid one.
std::vector<Mat4> ReadBindPoses(const tinygltf::Model& model, int mesh) {
    // The first node that shows the mesh decides for all: if it has no skin, the mesh is rigid.
    const auto node = std::ranges::find(model.nodes, mesh, &tinygltf::Node::mesh);
    if (node == model.nodes.end() || node->skin < 0) return {};
    const std::vector<Vec4> columns = ReadAccessor(model, model.skins.at(node->skin).inverseBindMatrices);
    std::vector<Mat4> poses;
    for (size_t i = 0; i + 3 < columns.size(); i += 4) {
        // Mirrors on both sides of the matrix, so that it leads from mirrored mesh space to
        // mirrored bone space. The vector flips the z of each column and the minus flips the third
        // column, so the z of that column is flipped twice and keeps its sign.
        poses.emplace_back(columns[i] * kMirrorPoint, columns[i + 1] * kMirrorPoint, -columns[i + 2] * kMirrorPoint,
                           columns[i + 3] * kMirrorPoint);
    }
    return poses;
}

Asset<AnimationClip> ReadClip(const tinygltf::Model& model, const tinygltf::Animation& animation) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::string& path = channel.target_path;
        // These channels drive morph targets, which AddPrimitive does not read.
        if (path == "weights") continue;
        // Scale is the same in a mirrored space, so its values are multiplied by 1.
        const auto [property, mirror] = path == "translation" ? std::pair(Property::Position, kMirrorPoint)
                                        : path == "rotation"  ? std::pair(Property::Rotation, kMirrorRotation)
                                                              : std::pair(Property::Scale, Vec4(1));
        const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
        AnimationTrack& track =
            clip->tracks.emplace_back(AnimationTrack{model.nodes.at(channel.target_node).name, property});
        track.steps = sampler.interpolation == "STEP";
        for (const Vec4& time : ReadAccessor(model, sampler.input)) track.times.push_back(time.x);
        for (const Vec4& value : ReadAccessor(model, sampler.output)) track.values.push_back(value * mirror);
        // This also refuses cubic splines, for which glTF stores two tangents beside each value,
        // so three entries for each key.
        if (track.values.size() != track.times.size()) throw ContentError(clip->name + " needs one value for each key");
        // `times` has at least one entry, because ReadAccessor refuses an empty accessor. The clip
        // lasts as long as its longest track.
        clip->length = std::max(clip->length, track.times.back());
    }
    return clip;
}

// Numbers that are not stored keep the fallback's: a translation of three keeps the fourth
// component, and an empty list gives the whole fallback.
Vec4 VectorOr(const std::vector<double>& stored, Vec4 fallback) {
    for (size_t i = 0; i < std::min<size_t>(stored.size(), 4); ++i) fallback[i] = static_cast<float>(stored[i]);
    return fallback;
}

Json AsJson(Vec3 v) { return {v.x, v.y, v.z}; }

// Writes the node tree as JSON. It keeps a reference to the model, which must therefore outlive
// it.
class Describer {
public:
    Describer(const tinygltf::Model& model, std::string_view path)
        : mModel(model), mPath(path), mNodePaths(model.nodes.size()) {}

    Json Root() {
        // The default scene is -1 when the file names none, and the first scene is taken then.
        const std::vector<int>& roots = mModel.scenes.at(std::max(mModel.defaultScene, 0)).nodes;
        // All paths must be known before any node is described, since a skin may name bones that
        // come later in the tree.
        for (const int root : roots) NotePaths(root, "");
        // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps
        // to 0, which keeps the whole path.
        Json root = {{"name", mPath.substr(mPath.rfind('/') + 1)}, {"children", Nodes(roots)}};
        if (!mModel.animations.empty()) root["Animator"] = {{"model", mPath}};
        return root;
    }

private:
    void NotePaths(int index, const std::string& parentPath) {
        // A noted path starts with "/" and so is not empty, which makes it the mark of a visited
        // node. This also ends the recursion if a node is its own descendant.
        if (!mNodePaths.at(index).empty()) throw ContentError("a model's node has two parents");
        mNodePaths[index] = parentPath + "/" + mModel.nodes[index].name;
        for (const int child : mModel.nodes[index].children) NotePaths(child, mNodePaths[index]);
    }

    Json Nodes(const std::vector<int>& indices) const {
        Json nodes = Json::array();
        for (const int index : indices) nodes.push_back(Describe(mModel.nodes[index]));
        return nodes;
    }

    Json Describe(const tinygltf::Node& node) const {
        // The description holds position, turn and scale separately, and a matrix is not taken
        // apart into them.
        if (!node.matrix.empty()) throw ContentError(node.name + " is placed by a matrix");
        // Without a stored rotation this is the identity. glTF puts w last, while Quat takes it
        // first.
        const Vec4 turn = VectorOr(node.rotation, {0, 0, 0, 1}) * kMirrorRotation;
        Json out = {{"name", node.name},
                    {"at", AsJson(VectorOr(node.translation, Vec4(0)) * kMirrorPoint)},
                    {"turn", AsJson(EulerAngles(Quat(turn.w, turn.x, turn.y, turn.z)))},
                    {"scale", AsJson(VectorOr(node.scale, Vec4(1)))},
                    {"children", Nodes(node.children)}};
        if (node.mesh < 0) return out;

        Json& renderer = out[node.skin < 0 ? "MeshRenderer" : "SkinnedMeshRenderer"];
        // The number is the mesh's position in the file, which is also its index in
        // ModelAsset::meshes.
        renderer["mesh"] = mPath + "#" + std::to_string(node.mesh);
        if (node.skin < 0) return out;
        // The order of the joints must be kept, because bone numbers in the vertices and the bind
        // poses count in it.
        for (const int joint : mModel.skins.at(node.skin).joints) renderer["bones"].push_back(mNodePaths.at(joint));
        // The explicit copy is made before "rootBone" is added, so it does not rely on a reference
        // into an object that is growing.
        renderer["rootBone"] = Json(renderer["bones"][0]);
        return out;
    }

    const tinygltf::Model& mModel;
    std::string mPath;
    std::vector<std::string> mNodePaths;
};

}  // namespace

Asset<ModelAsset> ModelAsset::Decode(const AssetFile& file) {
    const tinygltf::Model model = Parse(file.Read());
    std::vector<Asset<Material>> materials;
    // Keeps the file's order, since primitives refer to materials by index.
    std::ranges::transform(model.materials, std::back_inserter(materials), ReadMaterial);

    auto asset = std::make_shared<ModelAsset>();
    for (const tinygltf::Mesh& stored : model.meshes) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = stored.name;
        // The number of meshes finished so far is the index of the current one. The poses have to
        // be there before AddPrimitive runs.
        mesh->bindPoses = ReadBindPoses(model, static_cast<int>(asset->meshes.size()));
        for (const tinygltf::Primitive& primitive : stored.primitives) {
            AddPrimitive(*mesh, model, primitive,
                         primitive.material < 0 ? Material::Create(Shader::Toon()) : materials.at(primitive.material));
        }
        // Runs after all primitives are in, so that vertices on the seam between two parts share
        // one direction and the outline stays closed there.
        mesh->ComputeHull();
        asset->meshes.push_back(std::move(mesh));
    }
    for (const tinygltf::Animation& animation : model.animations) asset->clips.push_back(ReadClip(model, animation));
    return asset;
}

Json DescribeModel(std::string_view glbBytes, std::string_view path) {
    try {
        // The parsed model is a temporary that lives to the end of this statement, long enough for
        // Root(), whose result holds copies.
        return Describer(Parse(glbBytes), path).Root();
    } catch (const std::out_of_range&) {
        // The at() calls throw out_of_range for an index that the file gets wrong, and here that
        // becomes an error about the content.
        throw ContentError("a model refers to a part that it lacks");
    }
}

}  // namespace lk
