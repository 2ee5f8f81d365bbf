// A shader, completed for one kind of drawing and compiled on the device.
#pragma once

#include "engine/render/device/device_name.h"
#include "engine/render/material.h"

namespace lk {

// A marked outline leaves the picture transparent where it lies.
enum class Pass { Flat, DistanceField, Mesh, Outline, MarkedOutline };

// The vertex attributes' locations.
enum Attribute : unsigned { kPosition, kUv, kColor, kExtra, kNormal };

class Program {
public:
    // Compiled on first use. A shader that does not compile is a fault, and is drawn as unlit.
    static const Program& For(const Material& material, Pass pass);

    Program(const Shader& shader, const std::string& defines);

    // Makes it current, with the material's parameters and textures. `texture` stands in for the main one.
    void Use(const Material& material, Texture* texture, const Mat4& toClip, float pixelsPerPoint) const;
    void SetNormalsToView(const glm::mat3& matrix) const;

private:
    struct Parameter {
        std::string name;
        int location;
        unsigned type;
        Vec4 fallback;
    };

    void ListParameters(const Shader& shader);

    DeviceName mName;
    std::vector<Parameter> mParameters;
    int mToClip, mNormalsToView, mShine;
};

}  // namespace lk
