// The save processor over a tree of member views instead of an XML document: the type wrappers
// write an object into the views and read it back with the same code that writes XML.
#pragma once

#include <vector>

#include "common/save/SaveProcessor.h"
#include "common/ui/IMemberView.h"

namespace com::veltorn::common::ui::serialization {

class SaveProcessorUi : public save::SaveProcessor {
 public:
  SaveProcessorUi() : SaveProcessor(std::nullopt) {}

  void SetRootView(IMemberView* rootView);

  void AddField(const std::string& name, const std::string& value) override;
  std::optional<std::string> GetField(const std::string& name) override;
  void AddData(const std::string& value) override;
  std::optional<std::string> GetData(const std::optional<std::string>& name) override;
  void ForEachLevel(const std::function<void(const std::string&)>& action) override;
  bool AddLevel(const std::string& name, bool omitted, bool add) override;
  void RemoveOneLevel(bool omitted) override;

 private:
  IMemberView* _view = nullptr;
  IMemberView* _rootView = nullptr;
  std::vector<IMemberView*> _viewList;
};

}  // namespace com::veltorn::common::ui::serialization
