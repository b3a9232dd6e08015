// Images through the Windows Imaging Component.
#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

#include <limits>
#include <utility>

#include "platform/system_codec.h"

namespace platform {
namespace {

using Microsoft::WRL::ComPtr;

// The factory, with COM started on this thread for as long as it lives.
class Imaging {
public:
  Imaging() : comStarted_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory_));
  }
  Imaging(const Imaging&) = delete;
  Imaging& operator=(const Imaging&) = delete;
  ~Imaging() {
    factory_.Reset();
    if (comStarted_) CoUninitialize();
  }

  explicit operator bool() const { return factory_.Get() != nullptr; }
  IWICImagingFactory* operator->() const { return factory_.Get(); }

private:
  bool comStarted_;
  ComPtr<IWICImagingFactory> factory_;
};

const GUID& containerOf(std::string_view format) {
  if (format == "png") return GUID_ContainerFormatPng;
  if (format == "jpeg") return GUID_ContainerFormatJpeg;
  if (format == "gif") return GUID_ContainerFormatGif;
  return GUID_ContainerFormatBmp;
}

// Every codec converts to and from BGRA; not all of them know RGBA.
void swapRedAndBlue(Image& image) {
  for (Pixel& pixel : image.pixels) std::swap(pixel.r, pixel.b);
}

struct PixelBuffer {
  explicit PixelBuffer(Image& image)
      : stride(static_cast<UINT>(image.width * sizeof(Pixel))),
        size(stride * image.height),
        data(reinterpret_cast<BYTE*>(image.pixels.data())) {}

  UINT stride;
  UINT size;
  BYTE* data;
};

Result<std::string> contentsOf(IStream* stream) {
  STATSTG facts{};
  if (FAILED(stream->Stat(&facts, STATFLAG_NONAME))) return fail(std::string(pngFailureMessage));
  std::string bytes(facts.cbSize.LowPart, '\0');
  if (FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr)) ||
      FAILED(stream->Read(bytes.data(), facts.cbSize.LowPart, nullptr))) {
    return fail(std::string(pngFailureMessage));
  }
  return bytes;
}

}  // namespace

Result<Image> decodeWithSystem(std::string_view bytes, std::string_view format) {
  const Imaging imaging;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  UINT width = 0;
  UINT height = 0;
  auto* const data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));  // only ever read
  const bool opened = imaging && bytes.size() <= std::numeric_limits<DWORD>::max() &&
                      SUCCEEDED(imaging->CreateStream(&stream)) &&
                      SUCCEEDED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))) &&
                      SUCCEEDED(imaging->CreateDecoder(containerOf(format), nullptr, &decoder)) &&
                      SUCCEEDED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
                      SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(frame->GetSize(&width, &height));
  if (!opened) return fail(std::string(damagedImageMessage));
  if (auto allowed = checkImageSize(width, height); !allowed) return fail(allowed.error());

  Image image(static_cast<int>(width), static_cast<int>(height));
  const PixelBuffer pixels(image);
  ComPtr<IWICBitmapSource> converted;
  if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), &converted)) ||
      FAILED(converted->CopyPixels(nullptr, pixels.stride, pixels.size, pixels.data))) {
    return fail(std::string(damagedImageMessage));
  }
  swapRedAndBlue(image);
  return image;
}

Result<std::string> encodePng(const Image& image) {
  Image swapped = image;
  swapRedAndBlue(swapped);
  const PixelBuffer pixels(swapped);

  const Imaging imaging;
  ComPtr<IStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  WICPixelFormatGUID pixelFormat = GUID_WICPixelFormat32bppBGRA;
  const bool written = imaging && !image.empty() && SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) &&
                       SUCCEEDED(imaging->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
                       SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
                       SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
                       SUCCEEDED(frame->SetSize(image.width, image.height)) &&
                       SUCCEEDED(frame->SetPixelFormat(&pixelFormat)) &&
                       SUCCEEDED(frame->WritePixels(image.height, pixels.stride, pixels.size, pixels.data)) &&
                       SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
  if (!written) return fail(std::string(pngFailureMessage));
  return contentsOf(stream.Get());
}

}  // namespace platform
