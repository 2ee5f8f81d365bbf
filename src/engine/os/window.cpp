#include "engine/os/window.h"

#include <filesystem>
#include <stdexcept>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/os/quiet_terminal.h"
#include "engine/os/system_info.h"
#include "engine/render/device/gl.h"
#include "engine/render/renderer.h"

namespace lk {

namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr glm::ivec2 kSmallestSize{180, 240};
constexpr int kShaderLevel = 30;

Window* sCurrent = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    const std::string line = fmt::format("{} ({})", what, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(line);
}

// Without a display SDL falls back on drivers that show nothing; those count only when they were asked for.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

// SDL counts a link as opened once it has started the desktop's opener, so without one a link would vanish unseen.
bool HasLinkOpener() {
    const char* path = std::getenv("PATH");
    std::error_code unknown;
    for (std::string_view rest = path ? path : ""; !rest.empty();) {
        const size_t colon = rest.find(':');
        const std::filesystem::path folder(rest.substr(0, colon));
        if (folder.is_absolute() && std::filesystem::is_regular_file(folder / "xdg-open", unknown)) return true;
        rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
    }
    return false;
}

glm::ivec2 FittedToDesktop() {
    const Vec2 tablet = Screen::SizeOf(ScreenShape::Tablet);
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return tablet / 2.0f;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / tablet;
    return tablet * std::min(room.x, room.y);
}

// Once the graphics driver has been unloaded, the leak checker takes what its globals held for our leaks.
void KeepLibrariesLoaded() {
    const auto keep = [](dl_phdr_info* library, size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    if (__has_feature(address_sanitizer)) dl_iterate_phdr(keep, nullptr);
}

void DescribeGraphics(SystemInfo& info) {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    info.gpuName = text(GL_RENDERER);
    info.gpuVersion = text(GL_VERSION);
    info.gpuType = "OpenGLES3";
    info.shaderLevel = kShaderLevel;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.maxTextureSize);

    int formats = 0;
    glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &formats);
    info.textureFormats.resize(formats);
    if (formats > 0) glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, info.textureFormats.data());
    std::ranges::sort(info.textureFormats);
    SDL_GetDisplayDPI(0, &info.screenDpi, nullptr, nullptr);
}

}  // namespace

Window::Window(WindowOptions options) : mOptions(std::move(options)) {
    const QuietTerminal quiet;
    // The mouse and fingers are told apart, and a click that brings the focus back also counts as a tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open a window");
    if (!HasDisplay()) {
        SDL_SetError("there is no display");
        Fail("Cannot open a window");
    }
    CreateWithContext();
    KeepLibrariesLoaded();
    DescribeGraphics(SystemInfo::Get());
    if (Gl::IsSoftware()) Renderer::SetSamples(1);
    // SDL starts the desktop's opener with the link as its one argument; no shell sees it.
    Os::SetUrlOpener([](const std::string& url) { return HasLinkOpener() && SDL_OpenURL(url.c_str()) == 0; });
    sCurrent = this;
}

Window::~Window() {
    sCurrent = nullptr;
    Os::SetUrlOpener(nullptr);
    SDL_GL_DeleteContext(mContext);
    SDL_DestroyWindow(mWindow);
    SDL_Quit();
}

void Window::CreateWithContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const glm::ivec2 size = mOptions.width > 0 ? glm::ivec2(mOptions.width, mOptions.height) : FittedToDesktop();
    // Full screen comes afterwards, as F11 gives it, which also holds where no window manager acts on the request.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    mWindow =
        SDL_CreateWindow(mOptions.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) Fail("The game needs OpenGL ES 3, which this graphics driver does not offer");

    SDL_SetWindowMinimumSize(mWindow, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    if (mOptions.fullscreen) SetFullscreen(true);
}

Window* Window::Current() { return sCurrent; }

ScreenShape Window::Shape() const { return Screen::NearestShape(SizeInPixels().x, SizeInPixels().y); }

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(mWindow, &size.x, &size.y);
    return size;
}

// Without a window manager, nobody acts on the system's full-screen request, and SDL would take the window for the
// size that it asked for: so the window is first made to cover the display by itself, and given its own place and
// size back afterwards. With one, these are only the sizes that it sets anyway.
void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) return;
    if (fullscreen) {
        SDL_GetWindowPosition(mWindow, &mWindowedPosition.x, &mWindowedPosition.y);
        SDL_GetWindowSize(mWindow, &mWindowedSize.x, &mWindowedSize.y);
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(mWindow), &display) == 0)
            MoveAndResize({display.x, display.y}, {display.w, display.h});
        SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(mWindow, 0);
        MoveAndResize(mWindowedPosition, mWindowedSize);
    }
}

void Window::MoveAndResize(glm::ivec2 position, glm::ivec2 size) {
    SDL_SetWindowSize(mWindow, size.x, size.y);
    SDL_SetWindowPosition(mWindow, position.x, position.y);
}

bool Window::IsFullscreen() const { return SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN; }

void Window::Draw() {
    const glm::ivec2 size = SizeInPixels();
    Faults::Guard([&] { Renderer::DrawFrame(size.x, size.y); });
    SDL_GL_SwapWindow(mWindow);
    ShowIconWhenDecoded();
}

// The icon is decoded beside the first pictures, which would otherwise wait for it, and shown once it is.
void Window::ShowIconWhenDecoded() {
    if (!std::exchange(mIconAsked, true) && !mOptions.icon.empty()) {
        if (const auto file = Resources::FindAnywhere(Resources::KeyOf(mOptions.icon, Texture::kExtension)))
            mIcon = std::async(std::launch::async, [bytes = file->Read()] { return Pixels::Decode(bytes); });
    }
    if (!mIcon.valid() || mIcon.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    std::optional<Pixels> pixels = mIcon.get();
    if (!pixels) return Log::Warning("The window's icon is damaged: {}", mOptions.icon);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels->rgba.data(), pixels->width, pixels->height, 32,
                                                              pixels->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(mWindow, surface);
    SDL_FreeSurface(surface);
}

}  // namespace lk
