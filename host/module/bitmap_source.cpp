/*
 * Supplies a gauge's bitmaps by number from one of two places. BitmapFolder reads a file named
 * after the number from a folder. On Windows, ModuleResources reads the bitmap resources linked
 * into the loaded module itself. module_bitmaps chooses between them by platform: on Windows the
 * module's own resources, elsewhere a folder next to the module named after its gauge with ".res".
 * Each source reports an absent bitmap as nullopt.
 */
#include "bitmap_source.h"

#include "loaded_module.h"
#include "files/input_file.h"


#if defined(_WIN32)
#include <windows.h>
#endif

namespace host {

std::filesystem::path BitmapFolder::file(int32_t id) const
{
    // Bitmap 12 is the file "12.bmp" in the folder.
    return folder_ / (std::to_string(id) + ".bmp");
}

std::optional<std::vector<uint8_t>> BitmapFolder::bitmap(int32_t id) const
{
    const std::filesystem::path path = file(id);
    std::error_code ec;
    // A missing file, or one whose existence cannot be checked, is an absent bitmap; a file that
    // exists but cannot be read throws from read_input_file.
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    const std::string bytes = read_input_file(path, "bitmap", BITMAP_FILE_LIMIT);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string BitmapFolder::where(int32_t id) const
{
    return file(id).string();
}

#if defined(_WIN32)

namespace {

// Bitmap resources linked into the module: the bitmap without its file header.
class ModuleResources : public BitmapSource {
public:
    // The module's handle is kept for the resource lookups, and its file name for messages.
    explicit ModuleResources(const LoadedModule& module)
        : handle_(static_cast<HMODULE>(module.library().native_handle())), name_(module.path().filename().string())
    {
    }

    std::optional<std::vector<uint8_t>> bitmap(int32_t id) const override
    {
        // Resource numbers run from 1 to 65535; anything else would be taken for the address of a name.
        if (id < 1 || id > 0xFFFF) return std::nullopt;
        HRSRC found = FindResourceA(handle_, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2));   // RT_BITMAP
        if (!found) return std::nullopt;
        HGLOBAL loaded = LoadResource(handle_, found);
        const auto* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
        if (!bytes) return std::nullopt;
        // The resource's bytes are copied into the vector returned.
        return std::vector<uint8_t>(bytes, bytes + SizeofResource(handle_, found));
    }

    std::string where(int32_t id) const override
    {
        return "bitmap resource " + std::to_string(id) + " of " + name_;
    }

private:
    HMODULE handle_;
    std::string name_;
};

} // namespace

std::unique_ptr<BitmapSource> module_bitmaps(const LoadedModule& module)
{
    return std::make_unique<ModuleResources>(module);
}

#else

std::unique_ptr<BitmapSource> module_bitmaps(const LoadedModule& module)
{
    // A module "x.so" whose gauge is named G is paired with the folder "G.res" beside it.
    return std::make_unique<BitmapFolder>(module.path().parent_path() / (module.gauge_name() + ".res"));
}

#endif

} // namespace host
