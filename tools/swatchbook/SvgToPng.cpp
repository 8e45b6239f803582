/*
 * Renders SVG text to PNG bytes with librsvg and cairo: the document is parsed into a handle,
 * sized, drawn onto an ARGB image surface of that size, then streamed out as PNG through Append.
 * Each librsvg and cairo object is held by a unique_ptr with a matching deleter, so every early
 * return releases what was already made.
 */
#include "SvgToPng.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

// The font configuration the renderer loads is cached for the life of the
// process by design; in sanitizer builds that cache is not a leak of ours.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_options();
// LeakSanitizer reads these hooks at startup; the suppression drops leaks reported in
// libfontconfig, and the option keeps the suppressed ones out of its report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace swatchbook {

namespace {

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct HandleFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

// cairo calls this once for each chunk of encoded PNG; closure is the string handed to
// cairo_surface_write_to_png_stream, so the chunks are appended in order.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string TakeMessage(GError* error)
{
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

}  // namespace

bool SvgToPng(const std::string& svg, std::string& png, std::string& error)
{
    GError* failure = nullptr;
    std::unique_ptr<RsvgHandle, HandleFree> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &failure));
    if (!handle) {
        error = TakeMessage(failure);
        return false;
    }
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width < 1 || height < 1) {
        error = "the picture has no size";
        return false;
    }
    // The surface is rounded up to whole pixels, e.g. 100.4 by 20 becomes 101 by 20, while the
    // viewport keeps the exact size.
    const int w = int(std::ceil(width)), h = int(std::ceil(height));
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "the picture is too large";
        return false;
    }
    {
        // The context is scoped so that it is destroyed before the surface is encoded.
        std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, width, height};
        if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &failure)) {
            error = TakeMessage(failure);
            return false;
        }
    }
    png.clear();
    if (cairo_surface_write_to_png_stream(surface.get(), Append, &png) != CAIRO_STATUS_SUCCESS) {
        error = "the picture could not be encoded";
        return false;
    }
    return true;
}

}  // namespace swatchbook
