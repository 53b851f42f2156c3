#pragma once
// Connects the asset layer to the start-up steps that ask for it: the hot
// patches first in the first configuration load, the start-of-run version
// checks of the loading sequence, and the object pools' path templates. Called once from the entry object's
// Awake; calling it again changes nothing.
namespace CorvaneKit::Asset {

void InstallAssetServices();

}  // namespace CorvaneKit::Asset
