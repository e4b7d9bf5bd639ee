#pragma once
// Build-configuration membership lists: the configuration names attached to files, packages, primer files
// and scripts, where the single entry "All" means every configuration.

class CStringList;

constexpr const char* kBuildConfigAll = "All";

/// Makes the list hold the single entry "All".
void BuildConfigList_SetAll(CStringList& list);
