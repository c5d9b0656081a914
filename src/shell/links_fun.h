#pragma once
// Picks the social page of the publisher account the build is made for.

#include <string>

#include "platform/component.h"
#include "platform/fields.h"

class Links_Fun : public platform::Component {
 public:
  enum class SelectAccount { Vantiq, Morvel, Skelda, Trunix, Quillon, Pellaro, Wistrane };

  std::string facebook;  // the social page link
  SelectAccount currentAccount = SelectAccount::Vantiq;

  void start() override;
  void account_links();
};

const platform::EnumNames& enumNames(Links_Fun::SelectAccount);
