/*
 * Builds one GL program for each shading on demand and makes it current for drawing. All share a
 * vertex shader and differ in the fragment body, which is put into a common frame. `Use` needs a
 * current GL context and keeps each program's scale in step with the frame size.
 */
#include "platform/shader_programs.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace lark::platform {
namespace {

// Positions run from 0 to the frame size. In a frame 800 wide the scale is 0.0025, so x = 0, 400
// and 800 land at -1, 0 and 1.
constexpr const char* kVertexShader = R"(
    uniform vec2 scale;
    attribute vec2 inPosition, inUv;
    attribute vec4 inColor;
    attribute vec3 inEffect;
    varying vec2 uv;
    varying vec4 color;
    varying vec3 effect;
    void main() {
        gl_Position = vec4(inPosition * scale - 1.0, 0.0, 1.0);
        uv = inUv;
        color = inColor;
        effect = inEffect;
    })";

// High precision is the faster one on a software driver, which would emulate the lower.
constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D image;
    varying vec2 uv;
    varying vec4 color;
    varying vec3 effect;
    void main() {{ {} }})";

// The bodies go in as an argument of `fmt::format`, so their braces need no doubling, unlike those
// of the frame. What `effect` means depends on the shading.
const char* FragmentBody(Shading shading) {
    switch (shading) {
        case Shading::Flat: return "gl_FragColor = color;";
        case Shading::Textured: return "gl_FragColor = texture2D(image, uv) * color;";
        // Averages four samples at the corners of a box around `uv`, with `effect.xy` as half its
        // size in texture coordinates.
        case Shading::Shrunk:
            return R"(
                vec2 across = vec2(effect.x, -effect.y);
                gl_FragColor = (texture2D(image, uv + effect.xy) + texture2D(image, uv - effect.xy) +
                                texture2D(image, uv + across) + texture2D(image, uv - across)) * 0.25 * color;)";
        case Shading::Opaque: return "gl_FragColor = texture2D(image, uv);";
        // `effect.x` is the steepness of the edge and `effect.y` its offset: with 8 and -3.5, a
        // distance of 0.5 gives half coverage.
        case Shading::DistanceField:
            return "gl_FragColor = color * clamp(texture2D(image, uv).a * effect.x + effect.y, 0.0, 1.0);";
        // Turns the colour around the grey axis, whose unit vector has 0.57735 in each part.
        // `effect.x` and `effect.y` act as cosine and sine, `effect.z` as brightness, so (1, 0, 1)
        // changes nothing. The clamp keeps colour within alpha, as premultiplied colour requires.
        case Shading::HueShifted:
            return R"(
                vec4 texel = texture2D(image, uv);
                float grey = dot(texel.rgb, vec3(1.0 / 3.0));
                vec3 turned = grey + (texel.rgb - grey) * effect.x + cross(vec3(0.57735), texel.rgb) * effect.y;
                gl_FragColor = vec4(clamp(turned * effect.z, 0.0, texel.a), texel.a) * color;)";
    }
    return "";
}

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
}

GLuint Build(Shading shading) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, fmt::format(kFragmentShader, FragmentBody(shading)).c_str());
    // Bound locations take effect at linking, so these calls must come before it.
    glBindAttribLocation(program, kPositionAttribute, "inPosition");
    glBindAttribLocation(program, kUvAttribute, "inUv");
    glBindAttribLocation(program, kColorAttribute, "inColor");
    glBindAttribLocation(program, kEffectAttribute, "inEffect");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also ends up here, since its program cannot link.
    if (!linked) throw std::runtime_error("The graphics driver cannot build the game's shaders.");
    return program;
}

}  // namespace

void ShaderPrograms::Use(Shading shading, glm::ivec2 frameSize) {
    // The array ends at `HueShifted`, so a shading added after that needs a larger one.
    Program& program = programs_[static_cast<size_t>(shading)];
    if (program.name == 0) {
        program.name = Build(shading);
        program.scaleUniform = glGetUniformLocation(program.name, "scale");
    }
    glUseProgram(program.name);
    // Uniforms belong to a program, so each remembers the size it was last given. The upload below
    // acts on the current program and must follow `glUseProgram`.
    if (program.frameSize == frameSize) return;
    program.frameSize = frameSize;
    const glm::vec2 scale = 2.f / glm::vec2(frameSize);
    glUniform2f(program.scaleUniform, scale.x, scale.y);
}

}  // namespace lark::platform
