/*
 * Builds device programs from a material's shader and the vertex and fragment sources shared here,
 * and keeps them for reuse. For finds or builds the one for a shader, pass, cutout and solidity,
 * which differ by the #defines put before the source. Building lists the uniforms that begin with
 * an underscore as parameters, and Use fills them from the material; those that begin with u are
 * set by the class itself. Use must come before SetNormalsToView and before drawing, since both
 * work on the current program.
 */
#include "engine/render/device/program.h"

#include <map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/faults.h"
#include "engine/render/device/gl.h"
#include "engine/time/time.h"

namespace lk {

namespace {

// Serves every pass, with the locations numbered as in Attribute. A mesh's vertex colour has its
// alpha multiplied in here; a batch's has to arrive premultiplied.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aExtra;
layout(location = 4) in vec3 aNormal;
uniform mat4 uToClip;
uniform mat3 uNormalsToView;
uniform vec4 _BaseColor;
out vec2 vUv, vLocal;
out vec3 vNormal;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor * vec4(_BaseColor.rgb * _BaseColor.a, _BaseColor.a);
#if defined(Mesh)
    vColor.rgb *= aColor.a;
    vLocal = aUv;
    vNormal = uNormalsToView * aNormal;
#else
    vLocal = aExtra;
#endif
    gl_Position = uToClip * aPosition;
}
)";

// Goes before the shader's own source. All colours are premultiplied.
constexpr const char* kFragmentHead = R"(
precision highp float;
#if defined(MarkedOutline)
#define Outline
#endif
in vec2 vUv, vLocal;
in vec3 vNormal;
in vec4 vColor;
uniform sampler2D _BaseMap;

// The bias keeps pictures crisp when they are drawn a little smaller than they are.
vec4 Base() { return texture(_BaseMap, vUv, -0.35); }

// Two tones of warm light from the upper left front of the view, and a pale rim on the lit side.
vec3 Lit(vec3 color) {
#if defined(Mesh)
    const vec3 kToLight = vec3(-0.42, 0.62, -0.66);
    const vec3 kShade = vec3(0.86, 0.77, 0.79);
    const vec3 kRim = vec3(1.0, 0.95, 0.82);
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = dot(normal, kToLight);
    float light = clamp((facing - 0.12) * 7.0, 0.0, 1.0);
    float rim = clamp((0.42 + normal.z) * 8.0, 0.0, 1.0) * light;
    color *= mix(kShade, vec3(1.0), light) * (0.965 + 0.05 * facing);
    return mix(color, kRim, 0.2 * rim * max(color.r, max(color.g, color.b)));
#else
    return color;
#endif
}
#line 1
)";

constexpr const char* kFragmentMain = R"(
uniform float _Cutoff;
uniform float uShine;
out vec4 oColor;

void main() {
#if defined(DistanceField)
    float level = Base().a;
    float blur = 0.6 * fwidth(level) + vLocal.y + 1e-4;
    vec4 color = vec4(smoothstep(vLocal.x - blur, vLocal.x + blur, level));
#elif defined(Outline) && !defined(Cutout)
    vec4 color = vec4(1.0);
#else
    vec4 color = Surface();
#endif
#if defined(Cutout)
    if (color.a < max(_Cutoff, 1e-3)) discard;
    color /= color.a;
#endif
#if defined(Outline)
    const vec4 kCocoa = vec4(0.353, 0.208, 0.141, 1.0);
    color = kCocoa;
#else
    color *= vColor;
    color.rgb += (color.a * vec3(1.0, 0.98, 0.88) - color.rgb) * uShine;
#endif
#if defined(Solid)
    color.a = 1.0;
#endif
#if defined(MarkedOutline)
    color.a = 0.0;
#endif
    oColor = color;
}
)";

template <auto GetLog>
[[noreturn]] void ThrowLog(GLuint name) {
    char log[1024] = "";
    GetLog(name, sizeof log, nullptr, log);
    throw std::runtime_error(log);
}

DeviceName Compile(GLenum stage, const std::string& source) {
    DeviceName shader(glCreateShader(stage), glDeleteShader);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowLog<glGetShaderInfoLog>(shader);
    return shader;
}

DeviceName Link(const Shader& shader, const std::string& defines) {
    // #version has to be the first line, so the defines come after it.
    const std::string head = "#version 300 es\n" + defines;
    DeviceName program(glCreateProgram(), glDeleteProgram);
    // The device keeps an attached shader for as long as its program needs it, so the temporary
    // name can go at the end of the statement.
    glAttachShader(program, Compile(GL_VERTEX_SHADER, head + kVertexSource));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, head + kFragmentHead + shader.source + kFragmentMain));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) ThrowLog<glGetProgramInfoLog>(program);
    return program;
}

// How far a shining surface has gone towards white just now.
float Shine(const Material& material) {
    constexpr float kLeast = 0.12f, kMost = 0.55f;
    const double frequency = material.GetFloat("_ShinyFreq");
    if (frequency <= 0) return 0;
    // Starts at the least, peaks half a period later and returns: at a frequency of 2, a time of 0
    // gives 0.12, 0.25 gives 0.55 and 0.5 gives 0.12 again.
    return Lerp(kLeast, kMost, static_cast<float>(0.5 - 0.5 * std::cos(2 * kPi * frequency * Time::Now())));
}

}  // namespace

const Program& Program::For(const Material& material, Pass pass) {
    static std::map<std::tuple<std::string, Pass, bool, bool>, Program> programs;
    const bool isOutline = pass == Pass::Outline || pass == Pass::MarkedOutline;
    const bool isMesh = pass == Pass::Mesh || isOutline;
    const bool cutout = isMesh && material.IsCutout(), solid = isMesh && material.IsOpaque();
    // Outlines ignore the material's shader, so those of all materials share a few unlit programs.
    const Shader& shader = material.shader && !isOutline ? *material.shader : *Shader::Unlit();

    // A shader counts by its name alone: two of the same name would share whichever program was
    // built first.
    const std::tuple key(shader.name, pass, cutout, solid);
    if (const auto found = programs.find(key); found != programs.end()) return found->second;
    const std::string defines = "#define " + std::string(EnumName(pass)) + "\n" + (cutout ? "#define Cutout\n" : "") +
                                (solid ? "#define Solid\n" : "");
    // A map leaves its entries in place as it grows, so references handed out earlier stay valid.
    // If the constructor throws, nothing is added and the next call tries again.
    return programs.try_emplace(key, shader, defines).first->second;
}

Program::Program(const Shader& shader, const std::string& defines) {
    try {
        mName = Link(shader, defines);
    } catch (const std::runtime_error& error) {
        Faults::Report("shader " + shader.name + ": " + error.what());
        mName = Link(*Shader::Unlit(), defines);
    }
    // A uniform that the program does not use has the location -1, and setting that does nothing,
    // so Use need not ask which pass it serves.
    mToClip = glGetUniformLocation(mName, "uToClip");
    mNormalsToView = glGetUniformLocation(mName, "uNormalsToView");
    mShine = glGetUniformLocation(mName, "uShine");
    ListParameters(shader);
}

void Program::ListParameters(const Shader& shader) {
    OrderedMap<std::string, Vec4> defaults = shader.Defaults();
    // The shared sources declare these two, so their fallbacks are set here and replace any that
    // the shader lists.
    defaults["_BaseColor"] = Vec4(1);
    defaults["_Cutoff"] = Vec4(0.5f);

    GLint count = 0;
    glGetProgramiv(mName, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[64];
        GLint size;
        GLenum type;
        glGetActiveUniform(mName, index, sizeof name, nullptr, &size, &type, name);
        if (name[0] == '_')
            mParameters.push_back({name, glGetUniformLocation(mName, name), type, defaults.ValueOr(name)});
    }
}

void Program::Use(const Material& material, Texture* texture, const Mat4& toClip, float pixelsPerPoint) const {
    glUseProgram(mName);
    glUniformMatrix4fv(mToClip, 1, GL_FALSE, glm::value_ptr(toClip));
    glUniform1f(mShine, Shine(material));

    int unit = 0;
    for (const Parameter& parameter : mParameters) {
        if (parameter.type == GL_SAMPLER_2D) {
            // Only the base map gives way to `texture`; other samplers still take the material's.
            // White fills in for a missing one, as multiplying by it changes nothing.
            Texture* bound =
                texture && parameter.name == Material::kBaseMap ? texture : material.GetTexture(parameter.name).get();
            glActiveTexture(GL_TEXTURE0 + unit);
            (bound ? bound : Texture::White().get())->Bind(pixelsPerPoint);
            glUniform1i(parameter.location, unit++);
            continue;
        }
        // Materials share programs, and a uniform keeps its last value, so a parameter that this
        // material lacks must be set back to its fallback.
        const Vec4 value = material.FindVector(parameter.name).value_or(parameter.fallback);
        switch (parameter.type) {
            case GL_FLOAT: glUniform1f(parameter.location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(parameter.location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(parameter.location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(parameter.location, 1, &value.x); break;
            // A material holds no other kind of value, and such a uniform keeps the shader's own.
            default: break;
        }
    }
    // Leaves unit 0 active, so that code which binds a texture without choosing a unit does not
    // land on the last sampler's.
    glActiveTexture(GL_TEXTURE0);
}

void Program::SetNormalsToView(const glm::mat3& matrix) const {
    glUniformMatrix3fv(mNormalsToView, 1, GL_FALSE, glm::value_ptr(matrix));
}

}  // namespace lk
