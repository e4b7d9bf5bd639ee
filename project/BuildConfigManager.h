#pragma once
// The project's ordered list of build configurations, which it owns, and the membership-list rules that
// need the configurations (the others are in BuildConfigList.h). Names in a membership list are compared
// with regard to case; "All" is compared exactly unless a rule says otherwise.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CArchive;
class CBuildConfig;
class CStringList;
class CXMLDocument;

class CBuildConfigManager {
public:
    CBuildConfigManager() = default;
    CBuildConfigManager(const CBuildConfigManager&) = delete;
    CBuildConfigManager& operator=(const CBuildConfigManager&) = delete;
    virtual ~CBuildConfigManager();

    /// A new configuration with the defaults, or a copy of pSource through the archive form, given the
    /// name and appended at the end; null (nothing appended) when the copy fails.
    CBuildConfig* AddConfig(const CString& strName, const CBuildConfig* pSource = nullptr);
    /// The first configuration whose name equals the name without regard to case, or null.
    CBuildConfig* FindConfig(const CString& strName) const;
    /// Takes the configuration out of the list and deletes it; false (nothing deleted) when the list does
    /// not hold it.
    bool RemoveConfig(CBuildConfig* pConfig);
    void RemoveAll();

    int GetCount() const { return static_cast<int>(m_Configs.GetCount()); }
    /// The first configuration, or null.
    CBuildConfig* GetFirst() const;
    const CObList& GetConfigs() const { return m_Configs; }

    /// A version word 1, then the configurations as an object list; loading deletes the old ones first.
    void Serialize(CArchive& ar);
    /// Adds "BuildConfigurations" with one "BuildConfig" per configuration; false when an element could
    /// not be added.
    [[nodiscard]] bool WriteXML(CXMLDocument& doc) const;
    /// Replaces the list by the "BuildConfigurations" child of the current element; false, with the list
    /// unchanged, when there is none. A configuration that cannot be read is skipped.
    [[nodiscard]] bool ReadXML(CXMLDocument& doc);

    // Membership lists
    /// Whether the list stands for every configuration: it starts with "All", or names every one (with no
    /// configurations any non-empty list does). An empty list stands for none.
    bool IsListAllConfigs(const CStringList& list) const;
    /// Whether the configuration belongs to the list; for the name "All", whether the list stands for all.
    bool IsConfigInList(const CString& strName, const CStringList& list) const;
    /// Adds a name ("All" in any case makes the list {"All"}); a list that then names every configuration
    /// becomes {"All"}.
    void AddConfigToList(const CString& strName, CStringList& list) const;
    /// Removes a configuration: "All" empties the list, and a list that starts with "All" becomes the names
    /// of the other configurations in list order.
    void RemoveConfigFromList(const CString& strName, CStringList& list) const;
    /// Removes a name the list names explicitly: "All" empties the list; a list that starts with "All" stays.
    void DropConfigFromList(const CString& strName, CStringList& list) const;
    /// Adds the source's names to the target ("All" in any case as the source's first entry makes it
    /// {"All"}); a target that then names every configuration becomes {"All"}.
    void MergeConfigList(const CStringList& source, CStringList& target) const;
    /// RemoveConfigFromList for each name, in order.
    void RemoveConfigsFromList(const CStringList& names, CStringList& list) const;

private:
    CObList m_Configs;  // of CBuildConfig, owned
};
