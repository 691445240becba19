#include "ZorvikPlatform/Linux/HeifCodec.h"
#include "ZorvikPlatform/Linux/Module.h"

#include <QColorSpace>

#include <libheif/heif.h>

namespace {

using Context = std::unique_ptr<heif_context, decltype(&heif_context_free)>;
using Handle = std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)>;

bool succeeded(const heif_error &error)
{
    return error.code == heif_error_Ok;
}

class PrimaryImage : public HeifCodec::Image {
public:
    PrimaryImage(Context context, Handle handle)
        : m_context(std::move(context))
        , m_handle(std::move(handle))
    {
    }

    [[nodiscard]] QSize size() const override
    {
        return {heif_image_handle_get_width(m_handle.get()), heif_image_handle_get_height(m_handle.get())};
    }

    [[nodiscard]] int imageCount() const override
    {
        return heif_context_get_number_of_top_level_images(m_context.get());
    }

    [[nodiscard]] QImage decode() const override
    {
        const std::unique_ptr<heif_decoding_options, decltype(&heif_decoding_options_free)> options(
            heif_decoding_options_alloc(), heif_decoding_options_free);
        options->convert_hdr_to_8bit = true;

        heif_image *decoded = nullptr;
        if (!succeeded(heif_decode_image(m_handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA,
                                         options.get())))
            return {};

        int stride = 0;
        uchar *pixels = heif_image_get_plane(decoded, heif_channel_interleaved, &stride);
        QImage image(
            pixels, heif_image_get_width(decoded, heif_channel_interleaved),
            heif_image_get_height(decoded, heif_channel_interleaved), stride,
            heif_image_handle_has_alpha_channel(m_handle.get()) ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888,
            [](void *owner) { heif_image_release(static_cast<heif_image *>(owner)); }, decoded);
        if (image.isNull())
            heif_image_release(decoded);

        QByteArray profile(qsizetype(heif_image_handle_get_raw_color_profile_size(m_handle.get())), 0);
        if (!profile.isEmpty() && succeeded(heif_image_handle_get_raw_color_profile(m_handle.get(), profile.data())))
            image.setColorSpace(QColorSpace::fromIccProfile(profile));
        return image;
    }

private:
    Context m_context;
    Handle m_handle;
};

class Heif : public HeifCodec {
public:
    Heif() { heif_init(nullptr); }

    [[nodiscard]] std::unique_ptr<Image> open(QByteArrayView contents) const override
    {
        Context context(heif_context_alloc(), heif_context_free);
        heif_image_handle *handle = nullptr;
        if (!succeeded(heif_context_read_from_memory_without_copy(context.get(), contents.data(),
                                                                  size_t(contents.size()), nullptr))
            || !succeeded(heif_context_get_primary_image_handle(context.get(), &handle)))
            return nullptr;
        return std::make_unique<PrimaryImage>(std::move(context), Handle(handle, heif_image_handle_release));
    }
};

} // namespace

ZORVIK_MODULE(HeifCodec, Heif)
