/*
 * Loads a gauge module and binds it to the host in a fixed order. The file's headers are checked
 * before the library is loaded. The exported Linkage and ImportTable are then looked up and their
 * ids and versions checked. The services table is written into the import table and the sound
 * import is routed. Only then does the module's initialiser run, so it finds its imports already
 * filled. The destructor calls the module's deinitialiser; library_ is destroyed only after the
 * destructor's body, so the library is still loaded when that call runs.
 */
#include "loaded_module.h"
#include "text/hex_text.h"

#include "module_file.h"
#include "sound_import.h"

#include <cstdio>
#include <stdexcept>

namespace host {

LoadedModule::LoadedModule(const std::filesystem::path& path, PANEL_SERVICES* services) : path_(path)
{
    if (!std::filesystem::exists(path)) throw std::runtime_error(path.string() + ": no such module");
    // The headers are checked before the loader is given the file, so a file cut short is refused
    // with a message naming it.
    check_module_file(path);
    library_ = std::make_unique<DynamicLibrary>(path);
    const std::string file = path.filename().string();

    linkage_ = static_cast<MODULE_LINKAGE*>(library_->symbol("Linkage"));
    imports_ = static_cast<IMPORT_TABLE*>(library_->symbol("ImportTable"));
    if (!linkage_) throw std::runtime_error(file + ": not a gauge module: it exports no Linkage record");
    if (!imports_) throw std::runtime_error(file + ": not a gauge module: it exports no ImportTable");
    if (linkage_->module_id != MODULE_ID)
        throw std::runtime_error(file + ": module id is " + text::hex_text(static_cast<uint32_t>(linkage_->module_id)) +
                                 ", expected " + text::hex_text(MODULE_ID));
    if (linkage_->module_version != MODULE_VERSION)
        throw std::runtime_error(file + ": module version is " + text::hex_text(linkage_->module_version) + ", expected " +
                                 text::hex_text(MODULE_VERSION));
    // Only the first gauge header is used; gauge_header() and gauge_name() rely on the checks made
    // here.
    GAUGEHDR* gauge = linkage_->gauge_header_list[0];
    if (!gauge) throw std::runtime_error(file + ": the module holds no gauge");
    if (gauge->gauge_header_version != GAUGE_HEADER_VERSION)
        throw std::runtime_error(file + ": gauge header version is " + text::hex_text(gauge->gauge_header_version) +
                                 ", expected " + text::hex_text(GAUGE_HEADER_VERSION));
    if (!gauge->gauge_name) throw std::runtime_error(file + ": the gauge has no name");

    bool filled = false;
    // The table is walked from its services entry until an entry whose id is 0, and every entry
    // with the services id is filled, including repeated ones.
    for (IMPORT_ENTRY* entry = &imports_->services; entry->id != 0; ++entry)
        if (entry->id == SERVICES_IMPORT_ID) {
            entry->ptr = services;
            filled = true;
        }
    if (!filled) throw std::runtime_error(file + ": ImportTable has no entry for the services table");
    try {
        // Its errors are given the module's file name, as every other error here is.
        route_sound_import(library_->native_handle(), services);
    } catch (const std::exception& e) {
        throw std::runtime_error(file + ": " + e.what());
    }

    // The initialiser is optional, and runs last so that the module sees its services in place.
    if (linkage_->module_init) linkage_->module_init();
}

LoadedModule::~LoadedModule()
{
    // The deinitialiser is optional.
    if (linkage_ && linkage_->module_deinit) linkage_->module_deinit();
}

std::string LoadedModule::gauge_name() const
{
    // The constructor has already refused a gauge with no name, so the pointer is not null here.
    return gauge_header()->gauge_name;
}

} // namespace host
