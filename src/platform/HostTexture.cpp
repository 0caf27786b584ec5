#include "platform/HostTexture.h"

#include <system_error>
#include <utility>

void HostTexture::StartDecoding() {
    if (!decode || m_decoding.valid()) return;
    try {
        m_decoding = std::async(std::launch::async, decode);
    } catch (const std::system_error&) {
        // No thread to be had: the renderer decodes it when it needs it.
        return;
    }
    decode = nullptr;
}

HostImage HostTexture::TakeImage() {
    if (m_decoding.valid()) return m_decoding.get();
    if (!decode) return {};
    Decode run = std::move(decode);
    decode = nullptr;
    return run();
}
