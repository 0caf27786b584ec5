/*
 * Turns shader source into linked GL programs and tells GL where the vertex fields lie. Link
 * compiles the vertex stage, then the fragment stage, then joins them; a failure at one step
 * deletes what was created before it and returns 0 with the info log. The calls need a current GL
 * context. The layout locations written in the vertex source must stay equal to the attribute
 * constants that SetVertexLayout uses.
 */
#include "platform/sdl/GlShaders.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

#include "platform/HostSpriteLayer.h"

// The text starts right after the opening bracket because #version has to be on the first line of
// the source. With uFlipV at 1, a v of 0.25 samples at 0.75.
const char* const GlShaders::kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec4 uView;
uniform float uFlipV;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = vec2(aUV.x, uFlipV > 0.5 ? 1.0 - aUV.y : aUV.y);
    vColor = aColor;
    gl_Position = vec4(aPosition * uView.xy + uView.zw, 0.0, 1.0);
}
)";

const char* const GlShaders::kSpriteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUV) * vColor;
}
)";

const char* const GlShaders::kSilhouetteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0, 1.0, 1.0, texture(uTexture, vUV).a * vColor.a);
}
)";

namespace {
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero. A length of 0 still gets one zero byte, so the
    // result is then an empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (program)
        glGetProgramInfoLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    else
        glGetShaderInfoLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

uint32_t GlShaders::Link(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return 0;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program, so this
    // one place serves both the success and the failure path.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void GlShaders::SetVertexLayout() {
    using Vertex = HostSpriteLayer::Vertex;
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(kPositionAttribute);
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(kUVAttribute);
    glVertexAttribPointer(kUVAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(kColorAttribute);
    // Normalized, so bytes 0 to 255 reach the shader as 0.0 to 1.0. The four bytes are read in a
    // row from r onwards.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
}
