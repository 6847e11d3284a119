#pragma once
// The site through which the host talks to one of its add-ins (a translator):
// the host makes it when it loads the add-in and hands it to the add-in's
// calls; the host owns it. The library only passes it on.
class YHxApplicationAddInSite {
 public:
  YHxApplicationAddInSite() = default;
  YHxApplicationAddInSite(const YHxApplicationAddInSite&) = delete;
  YHxApplicationAddInSite& operator=(const YHxApplicationAddInSite&) = delete;
};
