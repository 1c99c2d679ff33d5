/*
 * Keeps textures and draws batched triangles with OpenGL ES. What depends on the GL context sits
 * in Device, which is made at the first texture or frame; until then the queries and Finish do
 * without one. Draw uploads the frame's vertices and indices, then lets Device set the state for
 * each call's material before its triangles are drawn. ReadPixels copies the result back with its
 * rows turned over.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <map>

#include <GLES3/gl3.h>

#include "platform/gl_window.h"
#include "platform/shader_programs.h"

namespace lark::platform {
namespace {

// Shared by all Graphics objects, so an id from an earlier one is never mistaken for a texture of
// a later one. The first id given is 1, which leaves 0 free.
TextureId lastTextureId = 0;

/// GL takes offsets into a buffer as pointers.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void EnableAttribute(VertexAttribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a colour of 255 reaches the shader as 1.0; floats pass as they are.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

GLint FormatOf(Bitmap::Format format) {
    return format == Bitmap::Format::Alpha ? GL_ALPHA : GL_RGBA;
}

template <class T>
void Stream(GLenum buffer, std::span<const T> data) {
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

}  // namespace

/// What lives in the GL context, and ends with it.
class Graphics::Device {
public:
    struct Texture {
        GLuint name = 0;
        size_t bytes = 0;
    };

    explicit Device(Target target) {
        // The hidden window makes its context current, so it has to come before the GL calls
        // below. For a window target the display's context must be current already.
        if (target == Target::Offscreen) hiddenWindow_.emplace(GlWindow::Kind::Offscreen, glm::ivec2(1));

        std::array<GLuint, 2> buffers{};
        glGenBuffers(buffers.size(), buffers.data());
        // Both buffers stay bound from here on: each attribute pointer remembers the array buffer
        // bound when it was set, and Stream fills whichever is bound.
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        EnableAttribute(kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
        EnableAttribute(kUvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
        EnableAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        EnableAttribute(kEffectAttribute, 3, GL_FLOAT, offsetof(Vertex, effect));
        // Colours are premultiplied, so the source is added whole: with an alpha of 0 the old
        // pixel is kept in full and the source brightens it.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
        // Rows are packed tightly. At the default alignment of 4, GL would take a 5-byte row of an
        // alpha bitmap for 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }

    void Begin(glm::ivec2 size) {
        // Storage is made anew when the size changes; frames for a window go to its own
        // framebuffer.
        if (hiddenWindow_ && size != frameSize_) ResizeOffscreenFrame(size);
        frameSize_ = size;
        glViewport(0, 0, size.x, size.y);
    }

    void Apply(const Material& material) {
        programs_.Use(material.shading, frameSize_);
        material.shading == Shading::Opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        // An id that is not held, such as the 0 of a flat material, leaves the former texture
        // bound.
        if (const auto found = textures.find(material.texture); found != textures.end()) {
            glBindTexture(GL_TEXTURE_2D, found->second.name);
        }
        const auto [origin, size] = material.scissor;
        size == frameSize_ ? glDisable(GL_SCISSOR_TEST) : glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, size.x, size.y);
    }

    std::map<TextureId, Texture> textures;

private:
    void ResizeOffscreenFrame(glm::ivec2 size) {
        if (framebuffer_ == 0) {
            glGenFramebuffers(1, &framebuffer_);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
            glGenRenderbuffers(1, &colorBuffer_);
            glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        }
        // The renderbuffer stays bound after its first use, so a later resize can replace its
        // storage directly.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    }

    // Declared before `programs_`, so it is destroyed after it and the offscreen context outlives
    // the programs.
    std::optional<GlWindow> hiddenWindow_;
    ShaderPrograms programs_;
    glm::ivec2 frameSize_{};
    GLuint framebuffer_ = 0;
    GLuint colorBuffer_ = 0;
};

Graphics::Graphics(Target target) : target_(target) {}

Graphics::~Graphics() = default;

Graphics::Device& Graphics::device() {
    if (!device_) device_ = std::make_unique<Device>(target_);
    return *device_;
}

TextureId Graphics::CreateTexture(const Bitmap& bitmap) {
    return CreateTexture(bitmap.size, bitmap.format, bitmap.bytes.data());
}

TextureId Graphics::CreateTexture(glm::ivec2 size, Bitmap::Format format) {
    return CreateTexture(size, format, nullptr);
}

TextureId Graphics::CreateTexture(glm::ivec2 size, Bitmap::Format format, const uint8_t* pixels) {
    Device::Texture& texture = device().textures[++lastTextureId];
    // The format's value serves as the bytes per pixel.
    texture.bytes = static_cast<size_t>(size.x) * size.y * static_cast<size_t>(format);
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLint glFormat = FormatOf(format);
    glTexImage2D(GL_TEXTURE_2D, 0, glFormat, size.x, size.y, 0, glFormat, GL_UNSIGNED_BYTE, pixels);
    return lastTextureId;
}

void Graphics::UpdateTexture(TextureId texture, const Bitmap& patch, glm::ivec2 topLeft) {
    // Holds also proves that `device_` exists, so it can be used directly below.
    if (!Holds(texture)) return;
    glBindTexture(GL_TEXTURE_2D, device_->textures[texture].name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, patch.size.x, patch.size.y, FormatOf(patch.format),
                    GL_UNSIGNED_BYTE, patch.bytes.data());
}

void Graphics::DestroyTexture(TextureId texture) {
    // The extracted node lives until the end of the statement, which keeps the address of its name
    // valid for GL.
    if (Holds(texture)) glDeleteTextures(1, &device_->textures.extract(texture).mapped().name);
}

bool Graphics::Holds(TextureId texture) const {
    return device_ && device_->textures.contains(texture);
}

size_t Graphics::TextureBytes() const {
    size_t bytes = 0;
    if (!device_) return bytes;
    for (const auto& [id, texture] : device_->textures) bytes += texture.bytes;
    return bytes;
}

void Graphics::Draw(const FrameGeometry& frame) {
    device().Begin(frame.size);
    // Clearing obeys the scissor, which the last call of the previous frame may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(frame.background[0], frame.background[1], frame.background[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Stream(GL_ARRAY_BUFFER, frame.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, frame.indices);

    // Counts indices, not bytes: after calls of 6 and 12 indices the third starts at index 18,
    // which is byte 72.
    size_t first = 0;
    for (const DrawCall& call : frame.calls) {
        device_->Apply(call.material);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(first * sizeof(uint32_t)));
        first += call.indexCount;
    }
}

void Graphics::Finish() {
    if (device_) glFinish();
}

Bitmap Graphics::ReadPixels(const PixelRect& area) {
    // Before anything has made a device there is no frame, and the bitmap is returned as
    // constructed.
    Bitmap bitmap(area.size);
    if (!device_) return bitmap;
    glReadPixels(area.origin.x, area.origin.y, area.size.x, area.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.bytes.data());
    // GL gives the bottom row first. Rows are swapped from the ends inwards: of five, 0 with 4 and
    // 1 with 3, while row 2 stays.
    for (int top = 0, bottom = area.size.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.At(0, top), bitmap.At(0, top + 1), bitmap.At(0, bottom));
    }
    return bitmap;
}

}  // namespace lark::platform
