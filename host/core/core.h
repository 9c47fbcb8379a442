/*
 * Holds the registries, the data sets and the active state as plain members of one object, which
 * hands them references to each other. Members are constructed in the order of their declaration
 * and destroyed in reverse, so one that is passed to another's constructor stands above it.
 */
#pragma once

#include "host/core/active_data.h"
#include "host/core/data_files.h"
#include "host/core/data_set_manager.h"
#include "host/core/factory_registry.h"
#include "host/core/filer_registry.h"
#include "host/core/frame_registry.h"
#include "host/core/function_registry.h"
#include "host/core/module_list.h"
#include "host/core/object_registry.h"
#include "host/core/texts.h"
#include "host/services/obj_hd.h"
#include "platform/system/program_folders.h"

namespace zr::host {

/// The host without its windows: the registries and the data, wired together.
struct TCore {
    explicit TCore(IZRHost& host) : Host(host), Modules(host, Log) {}

    IZRHost& Host;
    TRegistrationLog Log;
    TTexts Texts{DataFolder() + "/texts"};
    TFilerRegistry Filers;
    TObjHD Statistics;
    TObjectRegistry Objects{Log};
    TFactoryRegistry Factories{Log};
    TFrameRegistry ViewProperties{Log};
    TFrameRegistry AdditionalData{Log};
    TFrameRegistry Preferences{Log};
    TDataSetManager DataSets{Factories};
    TActiveData Active{DataSets, Objects, {&ViewProperties, &AdditionalData}};
    TFunctionRegistry Functions{Log, Active};
    // Gets the whole core while `Modules` is not yet constructed.
    TDataFiles Files{*this};
    TModuleList Modules;
};

} // namespace zr::host
