/*
 * Builds the GLSL programs that quads are drawn with, assembling the fragment shader from text to
 * suit the number of textures, the alpha test and the smoothing asked for. A request looks its
 * variant up in a map, links it on a miss and makes it current. The GL calls need the context that
 * the programs were made in to be current.
 */
#include "engine/render/shaders.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* vertexSource = R"(
attribute vec2 position;
attribute vec3 place;
attribute vec4 tint;
attribute vec2 spread;
varying vec2 reach;
varying vec3 texel;
varying vec4 colour;
void main() {
    texel = place;
    colour = tint;
    reach = spread;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr const char* fragmentStart = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D unit0, unit1, unit2, unit3;
uniform float threshold;
varying vec3 texel;
varying vec4 colour;
varying vec2 reach;
vec4 meanOfFour(sampler2D unit, vec2 centre) {
    vec2 mirrored = vec2(reach.x, -reach.y);
    return 0.25 * (texture2D(unit, centre + reach) + texture2D(unit, centre - reach) +
                   texture2D(unit, centre + mirrored) + texture2D(unit, centre - mirrored));
}
void main() {
    vec4 ink = vec4(1.0);
)";

std::string fragmentSource(int textures, bool discards, bool spreads) {
    const std::string sample = spreads ? "meanOfFour" : "texture2D";
    std::string source = fragmentStart;
    for (int unit = 0; unit < textures; ++unit) {
        const std::string n = std::to_string(unit);
        // A chain of tests stands in for indexing the samplers by a varying, which GLSL ES 1.00
        // does not promise. Interpolation may leave texel.z slightly off a whole number: 0.98
        // still picks unit 1, while -1 matches no unit and leaves the ink white.
        source += "if (abs(texel.z - " + n + ".0) < 0.5) ink = " + sample + "(unit" + n + ", texel.xy);\n";
    }
    if (discards) source += "if (ink.a * colour.a <= threshold) discard;\n";
    return source + "gl_FragColor = ink * colour;\n}";
}

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on until its program goes. A source that fails to
    // compile surfaces as a failed link.
    glDeleteShader(shader);
}

}  // namespace

Shaders::~Shaders() {
    for (const auto& [variant, program] : programs_) glDeleteProgram(program);
}

void Shaders::use(int textures, float alphaThreshold, bool spreads) {
    const Variant variant{textures, alphaThreshold >= 0, spreads};
    GLuint& program = programs_[variant];
    if (!program) program = link(variant);
    glUseProgram(program);
    // The variant records only that there is a threshold, so 0 and 0.5 share a program and the
    // value must be set at each use.
    if (variant.discards) glUniform1f(glGetUniformLocation(program, "threshold"), alphaThreshold);
}

GLuint Shaders::link(Variant variant) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource(variant.textures, variant.discards, variant.spreads).c_str());
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, position, "position");
    glBindAttribLocation(program, place, "place");
    glBindAttribLocation(program, tint, "tint");
    glBindAttribLocation(program, spread, "spread");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refused a shader");

    // glUniform1i writes to the current program. The sampler units stay with the program, so
    // setting them once is enough.
    glUseProgram(program);
    for (int unit = 0; unit < variant.textures; ++unit) {
        glUniform1i(glGetUniformLocation(program, ("unit" + std::to_string(unit)).c_str()), unit);
    }
    return program;
}

}  // namespace engine
